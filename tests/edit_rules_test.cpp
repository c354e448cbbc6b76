// What an edit takes of a text that the user brings in, and the limit of
// its length in characters, without a toolkit (components/EditText.h).
#include "components/EditText.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// "😀" is one character of four UTF-8 bytes and two UTF-16 units.
const std::string smile = "\xF0\x9F\x98\x80";
const std::u16string smile16 = u"\U0001F600";

// The prefix comes once, before the n copies: Repeat(smile, 29, "a") is 30 characters in 1 + 29 *
// 4 = 117 bytes.
std::string Repeat(const std::string &s, int n, const std::string &prefix = "") {
  std::string out = prefix;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
// The same for UTF-16, where a smile takes two units: Repeat(smile16, 29, u"a") is 30 characters
// but 59 units, the caret position that the rows below use.
std::u16string Repeat(const std::u16string &s, int n, const std::u16string &prefix = u"") {
  std::u16string out = prefix;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Either "\r" or "\n" ends the line, so a text that begins with a break gives an empty one, not
// its second line. A NUL is only dropped and what follows it stays.
TEST(SingleLineText, KeepsTheFirstLineWithoutNul) {
  const struct {
    // std::string, not const char *, because the row with a NUL inside needs its length kept; its
    // s suffix does that.
    std::string in, out;
  } cases[] = {
      {"2*3\r\n", "2*3"},     {"1+2\n3+4", "1+2"},   {"1+1\0+5"s, "1+1+5"},
      {"\r\n1+1", ""},        {"a\tb", "a\tb"},      {"5\r6", "5"},
      {"ポロメ\n", "ポロメ"}, {smile + "\n", smile}, {"", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(SingleLineText(c.in), c.out);
  }
}

// A stray or unfinished byte counts as one character: C3 lacks its continuation, A stands alone
// and 80 follows no lead byte, which makes 3. That literal is split because "\xC3A" would be read
// as a single escape.
TEST(CharacterCount, CountsCodePoints) {
  const struct {
    const char *tag;
    std::string utf8;
    std::size_t count;
  } utf8[] = {
      {"empty", "", 0},
      {"ASCII", "1+2", 3},
      {"kana", "ポロメ", 3},
      {"pairs", "a" + smile + smile, 3},
      {"malformed bytes count one each",
       "\xC3"
       "A\x80",
       3},
  };
  for (const auto &c : utf8) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(CharacterCount(c.utf8), c.count);
  }
  // A pair counts once and a lone half once too: "a" and two smiles are 5 units but 3 characters.
  const struct {
    const char *tag;
    std::u16string utf16;
    std::size_t count;
  } utf16[] = {
      {"empty", u"", 0},
      {"kana", u"ポロメ", 3},
      {"pairs", u"a" + smile16 + smile16, 3},
      {"lone high half", u"a\xD83D", 2},
      {"lone low half",
       u"\xDE00"
       u"a",
       2},
  };
  for (const auto &c : utf16) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(CharacterCount(c.utf16), c.count);
  }
}

// The limit counts characters, not bytes, and 0 means none. 29 ones and two smiles are 31
// characters, so the last smile goes with all four of its bytes.
TEST(FirstCharacters, NeverCutsACharacter) {
  const struct {
    const char *tag;
    std::string in;
    int max;
    std::string out;
  } cases[] = {
      {"no limit", Repeat("9", 40), 0, Repeat("9", 40)},
      {"short", "1+2", 30, "1+2"},
      {"exactly", Repeat("1", 30), 30, Repeat("1", 30)},
      {"cut", Repeat("1", 31), 30, Repeat("1", 30)},
      {"a and 29 smiles fit", Repeat(smile, 29, "a"), 30, Repeat(smile, 29, "a")},
      {"29 ones and a smile fit", Repeat("1", 29) + smile, 30, Repeat("1", 29) + smile},
      {"the 31st character goes whole", Repeat("1", 29) + smile + smile, 30,
       Repeat("1", 29) + smile},
      {"kana", "ポロメ", 2, "ポロ"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(FirstCharacters(c.in, c.max), c.out);
  }
}

// The text after an insertion, caret at its end: what is too much goes from
// the inserted text's end, whole characters only.
TEST(LimitToCharacters, TakesTheSurplusBeforeTheCaret) {
  const struct {
    const char *tag;
    std::u16string text;
    // The carets count UTF-16 units, max counts characters. In "ab", three smiles, "cd" there are
    // 7 characters for a max of 5, so the two smiles before caret 8 go, the caret moves back 4
    // units to 4, and "cd" stays.
    int caret, max;
    std::u16string out;
    int caretOut;
  } cases[] = {
      {"no limit", Repeat(u"9", 40), 40, 0, Repeat(u"9", 40), 40},
      {"fits", u"1+2", 3, 30, u"1+2", 3},
      {"a and 29 smiles pasted: all fit", Repeat(smile16, 29, u"a"), 59, 30,
       Repeat(smile16, 29, u"a"), 59},
      {"29 ones and a smile typed: fit", Repeat(u"1", 29) + smile16, 31, 30,
       Repeat(u"1", 29) + smile16, 31},
      {"a and 30 smiles pasted: the last goes whole", Repeat(smile16, 30, u"a"), 61, 30,
       Repeat(smile16, 29, u"a"), 59},
      {"a 31st digit typed at the end", Repeat(u"1", 30) + u"2", 31, 30, Repeat(u"1", 30), 30},
      {"typed in the middle", Repeat(u"0", 29, u"12"), 2, 30, Repeat(u"0", 29, u"1"), 1},
      {"a smile typed into 30 digits", Repeat(u"2", 29, u"1" + smile16), 3, 30,
       Repeat(u"2", 29, u"1"), 1},
      {"a paste cut before the caret, the rest kept", Repeat(smile16, 3, u"ab") + u"cd", 8, 5,
       u"ab" + smile16 + u"cd", 4},
      {"caret between a pair's halves", Repeat(u"1", 29) + smile16 + smile16, 32, 30,
       Repeat(u"1", 29) + smile16, 31},
      {"caret at the start: the end goes", Repeat(u"1", 29) + smile16 + smile16, 0, 30,
       Repeat(u"1", 29) + smile16, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    // Text and caret are copied because LimitToCharacters changes both in place and the table is
    // const.
    std::u16string text = c.text;
    int caret = c.caret;
    LimitToCharacters(text, caret, c.max);
    EXPECT_TRUE(text == c.out) << "size " << text.size() << ", wanted " << c.out.size();
    EXPECT_EQ(caret, c.caretOut);
    // With no limit, 1000 serves as a bound that the 40-character row cannot reach.
    EXPECT_LE(CharacterCount(text), static_cast<std::size_t>(c.max == 0 ? 1000 : c.max));
    // Never half a pair where the text had a whole one.
    if (!text.empty()) {
      // D800 to DBFF are the high halves, which come first in a pair; a text ending in one would
      // have lost the low half.
      EXPECT_FALSE(text.back() >= 0xD800 && text.back() <= 0xDBFF);
    }
  }
}

// UTF-8 to code points, to UTF-16 and back: a malformed sequence becomes
// one U+FFFD, a lone half of a surrogate pair "?".
TEST(Utf16Text, ConvertsWholeCharactersAndMarksBrokenOnes) {
  const struct {
    const char *tag;
    std::string utf8;
    std::u16string utf16;
    // Kept apart from utf8 because a broken sequence does not come back as it was: E3 83 without
    // its third byte turns into a single U+FFFD, written EF BF BD, and the "2" after it survives.
    std::string back;  // Utf16ToUtf8 of utf16
  } cases[] = {
      {"ASCII", "1+2", u"1+2", "1+2"},
      {"kana", "ポロメ", u"ポロメ", "ポロメ"},
      {"a smile: a surrogate pair", "a" + smile, u"a" + smile16, "a" + smile},
      {"U+007F, U+0080, U+07FF, U+FFFF", "\x7F\xC2\x80\xDF\xBF\xEF\xBF\xBF",
       u"\x7F\x80\u07FF\uFFFF", "\x7F\xC2\x80\xDF\xBF\xEF\xBF\xBF"},
      {"a lead byte cut short",
       "1\xE3\x83"
       "2",
       u"1\uFFFD"
       "2",
       "1\xEF\xBF\xBD"
       "2"},
      {"a stray continuation byte", "\x80", u"\uFFFD", "\xEF\xBF\xBD"},
      {"a byte that starts no sequence",
       "\xFF"
       "1",
       u"\uFFFD"
       "1",
       "\xEF\xBF\xBD"
       "1"},
      {"empty", "", u"", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_TRUE(Utf8ToUtf16(c.utf8) == c.utf16);
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.back);
    // One code point a character, the broken ones as U+FFFD.
    const std::u32string points = CodePoints(c.utf8);
    EXPECT_EQ(points.size(), CharacterCount(c.utf8));
    std::string encoded;
    // AppendUtf8 adds to the string, so the loop rebuilds the whole text; it must match the way
    // through UTF-16.
    for (char32_t cp : points) AppendUtf8(cp, encoded);
    EXPECT_EQ(encoded, c.back);
  }
  // Tested in one direction only. A low half before a high one forms no pair, so each gives its
  // own "?".
  const struct {
    const char *tag;
    std::u16string utf16;
    std::string utf8;
  } lone[] = {
      {"a high half alone", std::u16string{u'1', u'\xD83D', u'2'}, "1?2"},
      {"a low half alone", std::u16string(1, u'\xDE00'), "?"},
      {"halves in the wrong order", std::u16string{u'\xDE00', u'\xD83D'}, "??"},
  };
  for (const auto &c : lone) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
  }
}

}  // namespace
