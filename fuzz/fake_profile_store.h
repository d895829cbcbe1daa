// A fake profile store for the settings reader: an .ini text given as bytes, one
// byte a character, read and written as the private-profile functions do it
// (sections and keys ignoring ASCII case, the first of a repeated key counts,
// an integer as an optional sign and decimal digits that wrap at 32 bits).
#pragma once
#include <string>

#include "bar/settings_store.h"
#include "common/byte_reader.h"

// The store over the text, replacing any earlier one; it keeps its own copy.
ProfileStore StartFakeProfileStore(ByteRange text);
// The value a write left or the text held for the key; empty and false when none.
bool FakeProfileValue(const wchar_t *section, const wchar_t *key, std::wstring *value);
