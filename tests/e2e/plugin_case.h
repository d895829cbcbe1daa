// The base of every end-to-end case that loads the plug-in: whatever a case
// leaves behind when it fails, the next one starts with no plug-in loaded, an
// empty playlist, no settings file, the host window restored and its volume as it was.
#pragma once
#include <gtest/gtest.h>

class PluginCase : public testing::Test {
protected:
    PluginCase();
    void TearDown() override;

private:
    int hostVolume_;
};
