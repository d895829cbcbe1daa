// The media fixtures of tests/fixtures, in the folder that VARNU_FIXTURES names.
#pragma once
#include <gtest/gtest.h>
#include <string>

// The fixtures folder ending in a backslash; empty when VARNU_FIXTURES names no folder that exists.
std::wstring FixtureFolder();
std::wstring FixturePath(const wchar_t *name);
// For ASSERT_TRUE: a case that needs the fixtures fails without them, it never skips.
testing::AssertionResult FixturesFound();
