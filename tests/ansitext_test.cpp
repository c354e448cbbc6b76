// UTF-8 and the 8-bit Japanese code page, as the edits convert their texts.
#include "components/AnsiText.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string Shown(const std::string &bytes) { return testing::PrintToString(bytes); }

TEST(Utf8ToAnsi, Texts) {
  const struct {
    const char *tag;
    std::string utf8, ansi;
  } cases[] = {
      {"ASCII", "AB", "AB"},
      {"two-byte character", "あ", "\x82\xA0"},
      {"half-width katakana", "ｱ", "\xB1"},
      {"trail byte in the ASCII range", "表", "\x95\x5C"},
      {"not in the code page", "€", "?"},
      {"stand-in of a byte", "\xEF\x9E\x80", "\x80"},  // U+F780
      {"stand-in of a lead byte",
       "\xEF\x9E\x81"
       "A",
       "\x81"
       "A"},
      {"stand-in of 0xFF", "\xEF\x9F\xBF", "\xFF"},              // U+F7FF
      {"private use below the stand-ins", "\xEF\x9D\xBF", "?"},  // U+F77F
      // a malformed sequence is one '?', and the byte that cut it short
      // starts afresh
      {"lead byte before ASCII", "\xC3\x41", "?A"},
      {"lead byte before a character", "\xC3\xE3\x81\x82", "?\x82\xA0"},
      {"three-byte lead, one continuation",
       "\xE3\x81"
       "A",
       "?A"},
      {"four-byte lead, two continuations",
       "\xF0\x9F\x98"
       "A",
       "?A"},
      {"lead byte at the end", "A\xC3", "A?"},
      {"stray continuation byte",
       "\x80"
       "A",
       "?A"},
      {"two stray continuation bytes", "\x80\xBF", "??"},
      {"no lead byte",
       "\xFF"
       "A",
       "?A"},
      // a stand-in with a bad continuation byte stands for nothing
      {"stand-in, ASCII third byte", "\xEF\x9E\x41", "?A"},
      {"stand-in, ASCII second byte", "\xEF\x41\x81", "?A?"},
      {"stand-in, lead byte third", "\xEF\x9E\xC3\xA9", "??"},  // then é
      {"stand-in cut short at the end", "\xEF\x9E", "?"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + Shown(c.utf8));
    EXPECT_EQ(Shown(Utf8ToAnsi(c.utf8)), Shown(c.ansi));
  }
}

TEST(AnsiToUtf8, Texts) {
  const struct {
    const char *tag;
    std::string ansi, utf8;
  } cases[] = {
      {"ASCII", "AB", "AB"},
      {"two-byte character", "\x82\xA0", "あ"},
      {"half-width katakana", "\xB1", "ｱ"},
      {"C3 is a character of its own", "\xC3\x41", "ﾃA"},
      {"no character", "\x80", "\xEF\x9E\x80"},
      {"0xFF", "\xFF", "\xEF\x9F\xBF"},
      // a lead byte without a fitting second byte keeps the second byte
      {"lead byte before ASCII", "\x82\x41",
       "\xEF\x9E\x82"
       "A"},
      {"lead byte before a control character", "\x82\x0A", "\xEF\x9E\x82\n"},
      {"lead byte before a digit", "\x82\x30\x82\xA0",
       "\xEF\x9E\x82"
       "0あ"},
      {"lead byte at the end", "A\x82", "A\xEF\x9E\x82"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + Shown(c.ansi));
    EXPECT_EQ(Shown(AnsiToUtf8(c.ansi)), Shown(c.utf8));
  }
}

// Every one- and two-byte string comes back from UTF-8 unchanged, except
// those that hold the second code of a character with two codes: these come
// back with its usual code.
TEST(AnsiText, RoundTripKeepsTheBytesButForDuplicateCodes) {
  const struct {
    const char *tag;
    std::string ansi, back;
  } duplicates[] = {
      {"NEC selected IBM extension", "\xED\x40", "\xFA\x5C"},    // 纊
      {"NEC row 13 because", "\x87\x9A", "\x81\xE6"},            // ∵
      {"NEC selected small roman one", "\xEE\xEF", "\xFA\x40"},  // ⅰ
  };
  for (const auto &c : duplicates) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(Shown(Utf8ToAnsi(AnsiToUtf8(c.ansi))), Shown(c.back));
  }

  int changed = 0;
  for (int first = 0; first < 256; ++first) {
    for (int second = -1; second < 256; ++second) {  // -1: one byte only
      std::string bytes(1, static_cast<char>(first));
      if (second >= 0) bytes += static_cast<char>(second);
      const std::string back = Utf8ToAnsi(AnsiToUtf8(bytes));
      if (back == bytes) continue;
      ++changed;
      // only the duplicate codes change, and to a code of the same length
      const bool duplicateLead = first == 0x87 || first == 0xED || first == 0xEE || first == 0xFA;
      EXPECT_TRUE(duplicateLead && second >= 0 && back.size() == 2)
          << Shown(bytes) << " -> " << Shown(back);
    }
  }
  EXPECT_EQ(changed, 398);
}

// The conversions of every one- and two-byte text and of every character
// of Unicode, folded into one number (FNV-1a over each output and its
// length): the same on every platform, whichever table of the code page
// converts (iconv's on Linux, the system's on Windows).
TEST(AnsiText, EveryTextConvertsAlikeOnEveryPlatform) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  auto fold = [&hash](const std::string &text) {
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001B3u;
    hash = (hash ^ text.size()) * 0x100000001B3u;
  };
  for (int first = 0; first < 256; ++first)
    for (int second = -1; second < 256; ++second) {
      std::string bytes(1, static_cast<char>(first));
      if (second >= 0) bytes += static_cast<char>(second);
      fold(AnsiToUtf8(bytes));
    }
  for (char32_t cp = 0; cp < 0x110000; ++cp) {
    if (cp >= 0xD800 && cp < 0xE000) continue;
    std::string utf8;
    if (cp < 0x80) {
      utf8 += static_cast<char>(cp);
    } else if (cp < 0x800) {
      utf8 += static_cast<char>(0xC0 | cp >> 6);
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      utf8 += static_cast<char>(0xE0 | cp >> 12);
      utf8 += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | cp >> 18);
      utf8 += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      utf8 += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
    fold(Utf8ToAnsi(utf8));
  }
  EXPECT_EQ(hash, 0x6D9C344CBB9AF055u);
}

}  // namespace
