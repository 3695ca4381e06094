/*
 * Checks the conversion from Windows-1252 to UTF-8, from plain ASCII to special and undefined
 * bytes.
 */
#include "platform/windows/Codepage.h"

#include <gtest/gtest.h>

TEST(CodepageTest, Windows1252NachUtf8)
{
  EXPECT_EQ(windows1252NachUtf8("Abc"), "Abc");
  EXPECT_EQ(windows1252NachUtf8("M\xE4rz \xDF"), "M\xC3\xA4rz \xC3\x9F");
  EXPECT_EQ(windows1252NachUtf8("\x80"), "\xE2\x82\xAC");     // euro sign
  EXPECT_EQ(windows1252NachUtf8("\xB0"), "\xC2\xB0");         // degree sign
  EXPECT_EQ(windows1252NachUtf8("\x81"), "\xC2\x81");         // undefined in 1252: kept as C1
  // The explicit length 3 keeps the zero byte; the bare literal would end at "a".
  EXPECT_EQ(windows1252NachUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}
