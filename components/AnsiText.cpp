// UTF-8 <-> Shift-JIS (code page 932), one character at a time so that an
// unmappable character costs one '?' and nothing else: through iconv, or on
// Windows through the system's table of the code page, with its best-fit
// substitutes switched off. The two tables differ in a few characters,
// which the Windows side maps as iconv does (TheirCodes), so that the
// program converts alike on both: compared over every one- and two-byte
// text and every character of Unicode, they then give the same.
#include "components/AnsiText.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>

#include <cerrno>
#endif

namespace {

#ifdef _WIN32

// The code page's characters as UTF-16, the one character of a UTF-8
// sequence and back.
std::wstring Utf16Of(const char *utf8, std::size_t n) {
  const int length =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, static_cast<int>(n), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0)
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, static_cast<int>(n), out.data(),
                        length);
  return out;
}

// Characters that iconv's table gives a code of the code page and the
// system's does not: the variants of JIS X 0208 that other Shift-JIS tables
// have in their place. One way only: the codes read back as the characters
// of the code page (815C as U+2015, not U+2014).
struct TheirCode {
  char32_t character;
  unsigned short code;
};
constexpr TheirCode TheirCodes[] = {
    {0x00A2, 0x8191},  // CENT SIGN
    {0x00A3, 0x8192},  // POUND SIGN
    {0x00A5, 0x005C},  // YEN SIGN
    {0x00AC, 0x81CA},  // NOT SIGN
    {0x2014, 0x815C},  // EM DASH
    {0x2016, 0x8161},  // DOUBLE VERTICAL LINE
    {0x203E, 0x007E},  // OVERLINE
    {0x2212, 0x817C},  // MINUS SIGN
    {0x301C, 0x8160},  // WAVE DASH
};

// The code point of the whole UTF-8 sequence utf8[0..n).
char32_t CodePointOf(const char *utf8, std::size_t n) {
  static constexpr unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t cp = static_cast<unsigned char>(utf8[0]) & leadMask[n];
  for (std::size_t i = 1; i < n; ++i) cp = cp << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  return cp;
}

// The characters that the system's table gives the bytes that form none
// (0x80, 0xA0, 0xFD-0xFF), and which iconv does not have.
bool IsStandInOfByte(char32_t cp) { return cp == 0x80 || (cp >= 0xF8F0 && cp <= 0xF8F3); }

class Converter {
public:
  Converter(const char *to, const char *) : toAnsi_(to[0] == 'C') {}
  bool Valid() const { return true; }

  // Converts the one character in[0..n); returns false when the code page
  // (or UTF-8) has no such character.
  bool Convert(const char *in, std::size_t n, std::string &out) {
    return toAnsi_ ? ToAnsi(in, n, out) : FromAnsi(in, n, out);
  }

private:
  static bool ToAnsi(const char *in, std::size_t n, std::string &out) {
    const char32_t cp = CodePointOf(in, n);
    if (cp >= 0xE0000 && cp <= 0xE007F) return true;  // language tags: dropped
    if (IsStandInOfByte(cp)) return false;
    for (const TheirCode &their : TheirCodes) {
      if (their.character != cp) continue;
      if (their.code > 0xFF) out.push_back(static_cast<char>(their.code >> 8));
      out.push_back(static_cast<char>(their.code & 0xFF));
      return true;
    }
    const std::wstring wide = Utf16Of(in, n);
    if (wide.empty()) return false;
    char bytes[8];
    BOOL defaulted = FALSE;
    const int length =
        WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                            bytes, sizeof bytes, nullptr, &defaulted);
    if (length <= 0 || defaulted) return false;
    out.append(bytes, static_cast<std::size_t>(length));
    return true;
  }

  static bool FromAnsi(const char *in, std::size_t n, std::string &out) {
    wchar_t wide[4];
    const int length =
        MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, in, static_cast<int>(n), wide, 4);
    if (length <= 0) return false;
    if (length == 1 && IsStandInOfByte(wide[0])) return false;
    char utf8[16];
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8, sizeof utf8, nullptr, nullptr);
    if (bytes <= 0) return false;
    out.append(utf8, static_cast<std::size_t>(bytes));
    return true;
  }

  bool toAnsi_;
};

#else

class Converter {
public:
  Converter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts in[0..n); returns false when the input is not convertible.
  bool Convert(const char *in, std::size_t n, std::string &out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char *src = const_cast<char *>(in);
    std::size_t left = n;
    while (left > 0) {
      char *dst = buffer;
      std::size_t room = sizeof buffer;
      std::size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

private:
  iconv_t cd_;
};

#endif

// Length of the UTF-8 sequence that starts with lead byte b (0: no lead byte).
std::size_t Utf8Length(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 0;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The sequence at utf8[i]: its lead byte and the continuation bytes that
// follow, as many as the lead byte announces. It is whole when all of them
// are there; otherwise it ends before the first byte that is not one, which
// then starts afresh (C3 41: C3 alone, then A).
struct Sequence {
  std::size_t length;
  bool whole;
};

Sequence SequenceAt(const std::string &utf8, std::size_t i) {
  const std::size_t wanted = Utf8Length(static_cast<unsigned char>(utf8[i]));
  std::size_t n = 1;
  while (n < wanted && i + n < utf8.size() && IsContinuation(utf8[i + n])) ++n;
  return {n, n == wanted};
}

// A byte that does not form a character is kept as the private-use character
// U+F700 + byte, so that such a text survives a round trip unchanged.
void AppendPrivateByte(std::string &out, unsigned char b) {
  const unsigned cp = 0xF700u + b;
  out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
  out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
  out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
}

// The byte that the whole three-byte sequence at utf8[i] keeps, or -1.
int PrivateByte(const std::string &utf8, std::size_t i) {
  const unsigned cp = (static_cast<unsigned char>(utf8[i]) & 0x0Fu) << 12 |
                      (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6 |
                      (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
  return cp >= 0xF780u && cp <= 0xF7FFu ? static_cast<int>(cp - 0xF700u) : -1;
}

}  // namespace

std::string Utf8ToAnsi(const std::string &utf8) {
  static Converter conv("CP932", "UTF-8");
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    const Sequence seq = SequenceAt(utf8, i);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
    } else if (!seq.whole) {
      out.push_back('?');  // a lead byte cut short, or no lead byte at all
    } else if (seq.length == 3 && b == 0xEF && PrivateByte(utf8, i) >= 0) {
      out.push_back(static_cast<char>(PrivateByte(utf8, i)));
    } else {
      std::string one;
      if (conv.Valid() && conv.Convert(utf8.data() + i, seq.length, one))
        out += one;
      else
        out.push_back('?');
    }
    i += seq.length;
  }
  return out;
}

std::string AnsiToUtf8(const std::string &bytes) {
  static Converter conv("UTF-8", "CP932");
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    std::size_t n = 1;
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) n = 2;
    if (i + n > bytes.size()) n = bytes.size() - i;
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
    } else {
      std::string one;
      if (conv.Valid() && conv.Convert(bytes.data() + i, n, one) && !one.empty())
        out += one;
      else {
        AppendPrivateByte(out, b);  // the next byte starts afresh
        n = 1;
      }
    }
    i += n;
  }
  return out;
}
