#include "fuzz/fake_profile_store.h"

#include <cstdint>
#include <map>
#include <utility>

namespace {

typedef std::pair<std::wstring, std::wstring> ProfileKey;
std::map<ProfileKey, std::wstring> Values;

std::wstring Folded(const wchar_t *text)
{
    std::wstring folded;
    for (; *text; ++text) folded.push_back(*text >= L'A' && *text <= L'Z' ? *text - L'A' + L'a' : *text);
    return folded;
}

std::wstring Trimmed(const std::wstring &text)
{
    size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return std::wstring();
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

void ReadLine(const std::wstring &line, std::wstring *section)
{
    std::wstring text = Trimmed(line);
    if (!text.empty() && text[0] == L'[') {
        size_t end = text.find(L']');
        *section = Folded(text.substr(1, end == std::wstring::npos ? std::wstring::npos : end - 1).c_str());
        return;
    }
    size_t equals = text.find(L'=');
    if (equals == std::wstring::npos) return;
    ProfileKey key(*section, Folded(Trimmed(text.substr(0, equals)).c_str()));
    Values.insert(std::make_pair(key, Trimmed(text.substr(equals + 1))));
}

const std::wstring *Find(const wchar_t *section, const wchar_t *key)
{
    auto found = Values.find(ProfileKey(Folded(section), Folded(key)));
    return found == Values.end() ? nullptr : &found->second;
}

int ReadInt(const wchar_t *section, const wchar_t *key, int defaultValue, const wchar_t *)
{
    const std::wstring *value = Find(section, key);
    if (!value) return defaultValue;
    size_t at = 0;
    bool negative = at < value->size() && (*value)[at] == L'-';
    if (negative || (at < value->size() && (*value)[at] == L'+')) ++at;
    uint32_t number = 0;
    for (; at < value->size() && (*value)[at] >= L'0' && (*value)[at] <= L'9'; ++at)
        number = number * 10 + uint32_t((*value)[at] - L'0');
    return int(negative ? 0u - number : number);
}

void ReadText(const wchar_t *section, const wchar_t *key, const wchar_t *defaultValue, wchar_t *text, int capacity,
              const wchar_t *)
{
    if (capacity <= 0) return;
    const std::wstring *value = Find(section, key);
    std::wstring chosen = value ? *value : std::wstring(defaultValue);
    size_t count = chosen.size() < size_t(capacity - 1) ? chosen.size() : size_t(capacity - 1);
    chosen.copy(text, count);
    text[count] = L'\0';
}

void WriteText(const wchar_t *section, const wchar_t *key, const wchar_t *value, const wchar_t *)
{
    Values[ProfileKey(Folded(section), Folded(key))] = value;
}

}  // namespace

ProfileStore StartFakeProfileStore(ByteRange text)
{
    Values.clear();
    std::wstring section, line;
    for (size_t i = 0; i <= text.size; ++i) {
        if (i == text.size || text.data[i] == '\n' || text.data[i] == '\r') {
            ReadLine(line, &section);
            line.clear();
        } else {
            line.push_back(wchar_t(text.data[i]));
        }
    }
    return ProfileStore{nullptr, ReadInt, ReadText, WriteText};
}

bool FakeProfileValue(const wchar_t *section, const wchar_t *key, std::wstring *value)
{
    const std::wstring *found = Find(section, key);
    *value = found ? *found : std::wstring();
    return found != nullptr;
}
