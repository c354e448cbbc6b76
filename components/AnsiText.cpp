// UTF-8 <-> Shift-JIS (code page 932) through iconv, one character at a time
// so that an unmappable character costs one '?' and nothing else.
#include "components/AnsiText.h"

#include <iconv.h>

#include <cerrno>

namespace {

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
