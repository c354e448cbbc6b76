// Writes a corpus of expressions (rows as CorpusText.h describes) for
// corpus_eval:
//
//   corpus_gen [--rows N] [--seed S] OUTPUT
//
// The rows depend only on N and S: the generator draws from its own
// generator (splitmix64) and builds every number text digit by digit, with
// no library randomness and no floating-point arithmetic, so that the same
// file comes out wherever it is built. It is still written once and read by
// every build being compared.
//
// The mix: fixed rows first (known hard cases), then rows drawn from the
// families of Families below: random expressions of the grammar, mostly up
// to 30 characters; powers; products, quotients and sums whose exact result
// lies next to a rounding midpoint of the 64-bit significand or of a double;
// values at the edges of the formatting; overflow, underflow and subnormal
// results; the eight functions in both angle modes; factorials, hexadecimal
// numbers, memory recall, deep nesting and malformed text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "corpus/CorpusText.h"

namespace {

using u64 = std::uint64_t;

// One instance is passed by reference through all generators, so every draw moves the same state.
// Adding, removing or reordering a single draw changes the rest of the corpus for a given seed.
// Passing it by value would make the caller repeat the callee's draws.
class Random {
public:
  explicit Random(u64 seed) : state_(seed) {}
  u64 Next() {
    // The state itself moves only by adding an odd constant, so it visits all 2^64 values before
    // repeating. The shifts and multiplications below mix a copy and do not feed back into the
    // state. Unsigned wraparound is intended.
    u64 z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  // 0 to n - 1.
  u64 Below(u64 n) { return Next() % n; }
  // lo to hi, both included.
  u64 Range(u64 lo, u64 hi) { return lo + Below(hi - lo + 1); }
  // Uses up one draw whatever p is, so changing a percentage does not shift the draws made by this
  // call, only the branch taken after it.
  bool Percent(int p) { return Below(100) < static_cast<u64>(p); }
  template <std::size_t N>
  const char *Pick(const char *const (&list)[N]) {
    // N is deduced from the list, so adding an entry needs no count to be updated. It does change
    // the modulus, and with it the entries picked for an existing seed.
    return list[Below(N)];
  }
  // A number of exactly `bits` bits (the top one set).
  u64 Bits(int bits) {
    // Expects bits from 1 to 64. Setting the top bit fixes the length; the remaining bits are
    // random. For bits = 3, top is 4 and the result lies between 4 and 7.
    const u64 top = u64{1} << (bits - 1);
    return bits == 64 ? (Next() | top) : (top | (Next() & (top - 1)));
  }

private:
  u64 state_;
};

// Concatenation in order: the elements of a braced list are evaluated from
// left to right, unlike the operands of +, so the draws keep their order.
std::string Join(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string &part : parts) text += part;
  return text;
}

// Fills the buffer from its end, since the last digit comes out first. The loop body runs before
// the test, so 0 gives "0" and not an empty text. The largest 64-bit value has 20 digits, which
// fits the 24 characters.
std::string Dec(u64 n) {
  char buffer[24];
  int i = 24;
  do buffer[--i] = static_cast<char>('0' + n % 10), n /= 10;
  while (n != 0);
  return std::string(buffer + i, buffer + 24);
}

// N / 4096 as an exact decimal text ("2048.000244140625").
std::string DecFourThousandths(u64 n) {
  std::string text = Dec(n >> 12);
  // The largest product is 4095 * 244140625 = 999755859375, below 10^12, so the fraction has at
  // most 12 digits.
  u64 fraction = (n & 4095) * 244140625;  // 10^12 / 4096
  if (fraction == 0) return text;
  std::string digits = Dec(fraction);
  // Restores the leading zeros that Dec drops. For n = 4097 the fraction is 244140625, nine
  // digits, so three zeros go in front and the text becomes "1.000244140625". The trimming loop
  // below ends because a zero fraction has already returned.
  digits.insert(0, 12 - digits.size(), '0');
  while (digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

// A count of 0 gives an empty text, which callers use for numbers such as "12.". Each character
// costs one draw whether or not the first must be nonzero.
std::string Digits(Random &r, int n, bool nonzeroFirst) {
  std::string text;
  for (int i = 0; i < n; ++i)
    text += static_cast<char>('0' + (i == 0 && nonzeroFirst ? r.Range(1, 9) : r.Below(10)));
  return text;
}

// A name as typed: mostly lower case, sometimes in other cases.
std::string Cased(Random &r, const char *name) {
  std::string text = name;
  // Styles 0, 1 and 2 each have a chance of 1 in 20: all capitals, a capital first letter, or a
  // coin toss per letter. Style 1 leaves names beginning with "@" as they are, because the first
  // character is not a letter. The other 17 styles keep lower case.
  const u64 style = r.Below(20);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char &c = text[i];
    if (c < 'a' || c > 'z') continue;
    if (style == 0 || (style == 1 && i == 0) || (style == 2 && r.Percent(50)))
      c = static_cast<char>(c - 32);
  }
  return text;
}

// Gives nothing in 84% of calls, one space in 12%, two in 3% and a tab in 1%.
std::string Blank(Random &r) {
  const u64 k = r.Below(100);
  if (k < 84) return "";
  if (k < 96) return " ";
  if (k < 99) return "  ";
  return "\t";
}

// --- numbers ----------------------------------------------------------------

const char *const HugeNumbers[] = {
    "1e308",
    "1.7976931348623157e308",
    "1.7976931348623158e308",
    "1.7976931348623159e308",
    "1e309",
    "1e400",
    "1e4932",
    "1.18973149535723176e4932",
    "1.2e4932",
    "2e4932",
    "1e5000",
    "8.98846567431158e307",
    "179769313486231570000000000000000",
};

// Many of these sit where a representation changes. 9007199254740993 is 2^53 + 1, halfway between
// two doubles; 9223372036854774784 is 2^63 - 1024, the largest double below 2^63;
// 18446744073709551616 is 2^64, one more than a 64-bit unsigned integer holds.
const char *const EdgeIntegers[] = {
    "9007199254740991",     "9007199254740992",     "9007199254740993",    "9007199254740995",
    "18014398509481983",    "4294967295",           "4294967296",          "2147483647",
    "2147483648",           "9223372036854775807",  "9223372036854775808", "9223372036854774784",
    "18446744073709551615", "18446744073709551616", "999999999999999",     "1000000000000000",
    "999999999999999.9",    "0.9999999999999999",   "0.99999999999999994", "0.30000000000000004",
};

// Mixes unusual but readable forms, such as a trailing point or leading zeros, with texts that
// break off or run on, such as "1e" and "1.5.2".
const char *const OddNumbers[] = {
    "5.", "1e",  "1.5E",  "0",  "00",   "0.0",  "1e0",  "007",
    "0.", "1E3", "1.5.2", "2x", "1e5e", "0X1F", "1e-5", "1E+5",
};

std::string Hex(Random &r) {
  // Both cases of the letters are listed, so a letter value comes up twice as often as a decimal
  // digit. The 22 in the draw below must match the length of this string.
  static const char digits[] = "0123456789abcdefABCDEF";
  std::string text = r.Percent(3) ? "0X" : "0x";
  // The second range may give no digits at all, leaving a bare "0x", or up to 20 digits, more than
  // the 16 that fit in 64 bits.
  const int n = static_cast<int>(r.Percent(80) ? r.Range(1, 8) : r.Range(0, 20));
  for (int i = 0; i < n; ++i) text += digits[r.Below(22)];
  if (r.Percent(3)) text += r.Pick({"G", "g", "z", "."});
  return text;
}

// A single draw k picks the form, and each threshold is cumulative: "k < 36" after "k < 22" means
// a share of 14%. Moving one threshold therefore changes the shares of both neighbours.
std::string Number(Random &r) {
  const u64 k = r.Below(100);
  if (k < 22) return Dec(r.Percent(70) ? r.Below(21) : r.Below(1000));
  if (k < 36) {
    const bool leadingZero = r.Percent(5);
    // Without the nonzero rule the first digit is merely free to be zero, so a leading zero
    // appears in about a tenth of those cases.
    return Digits(r, static_cast<int>(r.Range(1, 19)), !leadingZero);
  }
  if (k < 56) {
    std::string whole = r.Percent(40) ? "0" : Digits(r, static_cast<int>(r.Range(1, 6)), true);
    return Join({whole, ".", Digits(r, static_cast<int>(r.Range(0, 17)), false)});
  }
  if (k < 68) {
    std::string text = Digits(r, 1, true);
    if (r.Percent(50)) text += "." + Digits(r, static_cast<int>(r.Range(1, 6)), false);
    text += r.Percent(80) ? "e" : "E";
    // One time in twenty the exponent digits are left out, ending the number at "e". Exponents
    // drawn up to 419 go past the range of a double, which ends near 1.8e308.
    if (!r.Percent(5)) text += Dec(r.Percent(70) ? r.Below(40) : r.Below(420));
    return text;
  }
  if (k < 76) return Hex(r);
  if (k < 83) {
    const int n = static_cast<int>(r.Range(17, 40));
    std::string text = Digits(r, n, true);
    // The position runs from 1 to n - 1, so the point has a digit on both sides.
    if (r.Percent(60)) text.insert(r.Range(1, n - 1), ".");
    return text;
  }
  // The list brackets the largest double: 1.7976931348623158e308 still rounds down to it, while
  // 1.7976931348623159e308 lies past the rounding midpoint. The entries near 1.19e4932 do the same
  // for the x87 80-bit format.
  if (k < 88) return r.Pick(HugeNumbers);
  if (k < 95) return r.Pick(EdgeIntegers);
  return r.Pick(OddNumbers);
}

// --- the grammar ------------------------------------------------------------

const char *const Functions[] = {"sin", "cos", "tan", "asin", "acos", "atan", "log", "ln"};

// "!" is returned like a binary operator although it stands after its operand; Expression decides
// whether another operand follows it.
std::string Operator(Random &r) {
  const u64 k = r.Below(100);
  if (k < 21) return "+";
  if (k < 42) return "-";
  if (k < 62) return "*";
  if (k < 77) return "/";
  if (k < 92) return "^";
  return "!";
}

std::string Expression(Random &r, int depth);

std::string Primary(Random &r, int depth) {
  const u64 k = r.Below(100);
  // At depth 0 the share of the parentheses goes to plain numbers. Together with the function
  // branch, which then takes a Number as its argument, this is what ends the recursion between
  // Primary and Expression.
  if (k < 50 || (k < 62 && depth == 0)) {
    std::string text = Number(r);
    if (r.Percent(6)) text += Join({Blank(r), "!"});
    return text;
  }
  if (k < 62) {
    std::string text = "(" + Expression(r, depth - 1);
    // Leaves the closing parenthesis out in 4% of cases, so unbalanced text also turns up inside
    // otherwise ordinary expressions.
    if (!r.Percent(4)) text += Join({Blank(r), ")"});
    if (r.Percent(5)) text += "!";
    return text;
  }
  if (k < 70) {
    if (r.Percent(3)) return r.Pick({"@p", "@pie", "@", "pi", "@pi2"});
    return Cased(r, r.Percent(60) ? "@pi" : "@e");
  }
  if (k < 77) {
    std::string text = Cased(r, "@m");
    if (r.Percent(90)) return Join({text, Dec(r.Range(1, 10))});
    // The remaining tenth uses indices outside 1 to 10, fractions, expressions, or no index.
    // 4294967297 is 2^32 + 1, which would turn into 1 if cut to 32 bits.
    return text + r.Pick({"0", "11", "(1+2)", "3!", "1.9", " 3", "4294967297", "1e19", "(0-1)", "",
                          "-1", "0.5", "1e400"});
  }
  if (k < 95) {
    std::string text = Cased(r, r.Pick(Functions));
    if (r.Percent(2)) return text + r.Pick({"h(1)", " 30", "10(100)"});
    text += Join({Blank(r), "(", depth > 0 ? Expression(r, depth - 1) : Number(r)});
    if (!r.Percent(3)) text += ")";
    return text;
  }
  // The last 5% are single tokens that do not form a normal operand, placed where one is expected.
  return r.Pick({"%", ",", ".5", "x", "pi", "@", "$", "e", ")", "\xE3\x80\x80"});
}

// Builds an optional sign, one operand and up to three further operator steps. The depth goes to
// Primary unchanged; only Primary lowers it, when it opens a parenthesis or a function.
std::string Expression(Random &r, int depth) {
  std::string text = Blank(r);
  if (r.Percent(15)) text += r.Percent(70) ? "-" : "+";
  text += Primary(r, depth);
  for (u64 n = r.Below(4); n > 0; --n) {
    const std::string op = Operator(r);
    text += Join({Blank(r), op, Blank(r)});
    // Half the time "!" stays a postfix mark and the next turn adds an operator after it, as in
    // "3!+2". Otherwise an operand follows directly, as in "3!2".
    if (op == "!" && r.Percent(50)) continue;
    if (r.Percent(7)) text += "-";
    text += Primary(r, depth);
  }
  return text + Blank(r);
}

// --- families ---------------------------------------------------------------

std::string ShortExpression(Random &r) {
  // Rejected texts have still used their draws, which is repeatable because the retry depends only
  // on the generator. After eight failures the depth drops from 2 to 1, so that a short text comes
  // up sooner.
  for (int tries = 0;; ++tries) {
    std::string text = Expression(r, tries < 8 ? 2 : 1);
    if (text.size() <= 30) return text;
  }
}

// Results have 31 to 160 characters. Short texts are extended rather than discarded; only those
// that grow past 160 start again.
std::string LongExpression(Random &r) {
  for (;;) {
    std::string text = Expression(r, 4);
    while (text.size() <= 30) text += Join({Operator(r), Expression(r, 3)});
    if (text.size() <= 160) return text;
  }
}

// Bases around 1 matter because rounding errors grow with the exponent: 1.0000000000000002 and
// 0.9999999999999999 read as the doubles next to 1 on either side.
const char *const PowerBases[] = {
    "0.9",
    "1.0000001",
    "2",
    "10",
    "0.5",
    "1.5",
    "3",
    "@e",
    "@pi",
    "1.45",
    "0.1",
    "1.01",
    "0.99",
    "7",
    "1.0000000000000002",
    "0.9999999999999999",
    "1e10",
    "0.00001",
    "0",
    "0.0",
    "123.456",
    "2.5",
    "1.1",
    "@m4",
    "@m5",
    "@m3",
    "@m9",
    "1e308",
    "1e400",
    "4294967296",
    "0.7",
    "1.000001",
    "65536",
};

// Several entries come in pairs around a limit. 2^1023 fits a double and 2^1024 does not; 2^-1074
// is the smallest subnormal double and 2^-1075 is half of it. 3.0000000000000004 and
// 2.9999999999999996 are the doubles next to 3, almost integers but not quite.
const char *const PowerExponents[] = {
    "0.5",
    "1.5",
    "(1/3)",
    "2.5",
    "0.1",
    "3.0000000000000004",
    "2.9999999999999996",
    "1e10",
    "1e18",
    "9007199254740993",
    "1e300",
    "1e400",
    "1023",
    "1024",
    "1074",
    "1075",
    "4095",
    "4096",
    "2047",
    "2048",
    "(0-1074)",
    "(0-1075)",
    "(0-1)",
    "(-2)",
    "(0-0.5)",
    "@e",
    "@pi",
    "9223372036854775808",
    "0",
    "0.0",
    "(1e400-1e400)",
    "(1/1e308/1e10)",
};

// The flag selects between two separate tables of shares. Exponents lean towards integers below
// 4096, bases towards the fixed list. Negative operands are wrapped in parentheses, so the sign
// belongs to the operand and not to the whole power.
std::string PowerOperand(Random &r, bool exponent) {
  const u64 k = r.Below(100);
  if (exponent) {
    if (k < 20) return Dec(r.Below(21));
    if (k < 40) return Dec(r.Below(4096));
    if (k < 48) return Dec(r.Range(4096, 70000));
    if (k < 62)
      return Join({Dec(r.Below(100)), ".", Digits(r, static_cast<int>(r.Range(1, 17)), false)});
    if (k < 74) {
      const std::string magnitude =
          r.Percent(50)
              ? Dec(r.Below(5000))
              : Join({Dec(r.Below(50)), ".", Digits(r, static_cast<int>(r.Range(1, 6)), false)});
      // Writes the negative value either as a subtraction from 0 or with a sign, so that both ways
      // of reading a minus are used.
      return Join({r.Percent(70) ? "(0-" : "(-", magnitude, ")"});
    }
    return r.Pick(PowerExponents);
  }
  if (k < 45) return r.Pick(PowerBases);
  if (k < 65)
    return Join({Dec(r.Below(10)), ".", Digits(r, static_cast<int>(r.Range(1, 16)), false)});
  if (k < 75) return Dec(r.Range(2, 100000));
  if (k < 90) {
    const std::string magnitude =
        r.Percent(50)
            ? Dec(r.Range(1, 20))
            : Join({Dec(r.Below(10)), ".", Digits(r, static_cast<int>(r.Range(1, 8)), false)});
    return Join({r.Percent(70) ? "(0-" : "(-", magnitude, ")"});
  }
  return Number(r);
}

// A number near 1: "1.000…ddd" or "0.999…ddd".
std::string NearOne(Random &r) {
  // Three filler characters and the digits "42" give "1.00042" above 1 or "0.999942" below it.
  // More filler brings the value closer to 1.
  const bool above = r.Percent(50);
  const std::string zeros(r.Range(0, 12), above ? '0' : '9');
  return Join({above ? "1." : "0.9", zeros, Digits(r, static_cast<int>(r.Range(1, 6)), false)});
}

// The power "^": every step of pow (repeated squaring, the ln/exp chain,
// negative bases, the special cases), mostly with finite results.
std::string PowerPair(Random &r) {
  const u64 k = r.Below(100);
  if (k < 35) {  // the ln/exp chain with moderate results
    return Join({Dec(r.Below(10)), ".", Digits(r, static_cast<int>(r.Range(1, 16)), false), "^",
                 Dec(r.Below(40)), ".", Digits(r, static_cast<int>(r.Range(1, 16)), false)});
  }
  if (k < 50) {  // near 1 to large powers, integer and not
    // Large exponents turn a tiny distance from 1 into a visible result: 1.0001^10000 is about
    // 2.718. Negative exponents are put in parentheses.
    std::string exponent = Dec(r.Range(100, 70000));
    if (r.Percent(40)) exponent += "." + Digits(r, static_cast<int>(r.Range(1, 8)), false);
    if (r.Percent(25)) exponent = "(0-" + exponent + ")";
    return Join({NearOne(r), "^", exponent});
  }
  if (k < 60) {  // negative bases
    std::string base = Join({r.Percent(70) ? "(0-" : "(-", Dec(r.Below(10)), ".",
                             Digits(r, static_cast<int>(r.Range(1, 10)), false), ")"});
    // The four kinds are a small integer, an integer of at least 4096, a negative integer and a
    // decimal fraction. The parity of an integer exponent decides the sign of the result, while a
    // fraction usually has no real result for a negative base.
    const u64 kind = r.Below(4);
    std::string exponent = kind == 0   ? Dec(r.Below(64))
                           : kind == 1 ? Dec(r.Range(4096, 9000))
                           : kind == 2 ? "(0-" + Dec(r.Below(300)) + ")"
                                       : Join({Dec(r.Below(20)), ".", Digits(r, 3, false)});
    return Join({base, "^", exponent});
  }
  if (k < 70) return Join({Dec(r.Range(2, 1000)), "^", Dec(r.Below(100))});
  return Join({PowerOperand(r, false), "^", PowerOperand(r, true)});
}

std::string Power(Random &r) {
  // About three quarters of the powers stay as they are. The rest get a second "^", a leading
  // minus, or a neighbouring operator, so that grouping and precedence affect the value too.
  std::string text = PowerPair(r);
  const u64 k = r.Below(100);
  if (k < 8)
    text += "^" + PowerOperand(r, true);
  else if (k < 14)
    text = "-" + text;
  else if (k < 20)
    text = Join({Dec(r.Range(1, 9)), r.Pick({"+", "-", "*", "/"}), text});
  else if (k < 26)
    text += Join({r.Pick({"*", "/", "+", "-"}), Number(r)});
  return text;
}

// Inverse of an odd a modulo 2^64.
u64 OddInverse(u64 a) {
  // Requires an odd a. The square of an odd number is 1 modulo 8, so x = a is already right in its
  // low 3 bits. Each step doubles the number of right bits: 3, 6, 12, 24, 48, then past 64. For a
  // = 3 the first step gives -21, and 3 * -21 = -63, which is 1 modulo 64.
  u64 x = a;
  for (int i = 0; i < 6; ++i) x *= 2 - a * x;
  return x;
}

// The bit length of a × b, both below 2^40.
int ProductBits(u64 a, u64 b) {
  const u64 lo = (a & 0xFFFFFFFF) * b, hi = (a >> 32) * b;  // a·b = hi·2^32 + lo
  const u64 top = hi + (lo >> 32);                          // a·b >> 32
  int bits = 0;
  for (u64 t = top; t != 0; t >>= 1) ++bits;
  if (bits > 0) return bits + 32;
  for (u64 t = lo; t != 0; t >>= 1) ++bits;
  return bits;
}

// An integer product whose exact value lies on or next to a midpoint
// between two doubles, or between two 64-bit-significand values.
std::string Product(Random &r) {
  // The factor is forced odd because OddInverse is used on it below, and an even number has no
  // inverse modulo a power of two.
  const u64 a = r.Bits(static_cast<int>(r.Range(28, 36))) | 1;
  u64 b = r.Bits(static_cast<int>(r.Range(28, 36)));
  const int length = ProductBits(a, b);
  // Starting at 55 makes s53 at least 2 and mid at least 2, so adding the offset -2 cannot take
  // the target below zero.
  if (length > 54) {
    const int s53 = length - 53;  // bits below a double's last bit
    const int s64 = length - 64;  // bits below a 64-bit significand's last bit
    const u64 mid = u64{1} << (s53 - 1);
    std::vector<std::int64_t> offsets = {0, 1, -1, 2, -2};
    if (s64 >= 1) {
      const std::int64_t half = std::int64_t{1} << (s64 - 1), ulp = std::int64_t{1} << s64;
      // With s64 = 1, half is 1 and ulp is 2, so several of these repeat offsets already in the
      // list. Repeats only make those offsets more likely.
      offsets.insert(offsets.end(),
                     {half, -half, ulp, -ulp, half + 1, -half - 1, 3 * half, -3 * half});
    }
    const u64 target = mid + static_cast<u64>(offsets[r.Below(offsets.size())]);
    const u64 mask = (u64{1} << s53) - 1;
    // Replaces the low s53 bits of b so that a * b ends in the low bits of target; the higher bits
    // of b stay random. With a = 3, s53 = 2 and target 2, the inverse is 3 modulo 4, 2 * 3 leaves
    // 2, and 3 * 2 = 6 indeed ends in binary 10.
    b = (b & ~mask) | ((target * OddInverse(a)) & mask);
  }
  std::string text = r.Percent(50) ? Dec(a) + "*" + Dec(b) : Dec(b) + "*" + Dec(a);
  if (r.Percent(10)) text = "-" + text;
  return text;
}

// x·y mod m for x, y < m < 2^62.
u64 MulMod(u64 x, u64 y, u64 m) {
  // Works through y from its top bit, doubling the result and adding x for each set bit, and
  // reducing after both. With m below 2^62 no sum reaches 2^63, so nothing wraps. For 3 * 5 mod 7
  // the result goes 3, 6, 5, then 1.
  u64 result = 0;
  for (int bit = 63; bit >= 0; --bit) {
    result = (result * 2) % m;
    if ((y >> bit) & 1) result = (result + x) % m;
  }
  return result;
}

// A quotient a/b of integers below 2^53 whose value q has q·2^65 within a
// tiny fraction of an integer K with chosen low bits: on a 64-bit midpoint
// (K odd), on a double midpoint (K ≡ 0x800 mod 0x1000) or next to one.
// With a·2^65 = b·K + c, K ≡ −c·b⁻¹ (mod 2^12), so c ≡ −K·b (mod 2^12)
// picks the low bits, and a = c·2^−65 mod b.
std::string Quotient(Random &r) {
  for (;;) {
    // An odd b is needed for halving modulo b, and keeping it within 53 bits makes both operands
    // exact doubles.
    const u64 b = r.Bits(static_cast<int>(r.Range(40, 53))) | 1;
    u64 inverse = 1;  // 2^-65 mod b
    // Halves 1 modulo b, 65 times. An odd value first gets b added, which makes it even without
    // changing it modulo b. For b = 5 the first step gives (1 + 5) / 2 = 3, and 2 * 3 is 1 modulo
    // 5.
    for (int i = 0; i < 65; ++i) inverse = (inverse & 1) ? (inverse + b) / 2 : inverse / 2;
    // 0x800 is listed twice to favour the double midpoint. 0x7FF and 0x801 are odd and hence
    // 64-bit midpoints right beside it; 0x7FE and 0x802 are the 64-bit values one half-step
    // further out.
    static const u64 lows[] = {0x800, 0x800, 0x7FF, 0x801, 0x7FE, 0x802};
    const u64 low = r.Percent(70) ? lows[r.Below(6)] : r.Below(4096);
    const std::int64_t c0 = static_cast<std::int64_t>((0 - low * b) & 4095);
    const bool below = r.Percent(50);
    for (std::int64_t step = 0; step < 64; ++step) {
      std::int64_t c = c0 + 4096 * step;
      // Reflects the candidate to the negative side: step 0 gives c0 - 4096, step 1 gives c0 -
      // 8192. Multiples of 4096 leave the low 12 bits of c alone. As |c| is at most 2^18 and b at
      // least 2^39, q·2^65 stays within 2^-21 of K.
      if (below) c -= 4096 * (2 * step + 1);
      if (c == 0) continue;
      const u64 magnitude = static_cast<u64>(c < 0 ? -c : c) % b;
      u64 a = MulMod(magnitude, inverse, b);
      // The inverse was applied to the magnitude, so a negative c needs the complement modulo b.
      if (c < 0 && a != 0) a = b - a;
      // Keeps q between 1/2 and 1. Then K has 65 bits, so its lowest bit is exactly half a unit of
      // a 64-bit significand; a smaller q would shift the midpoints to other bits. If all 64 steps
      // fail, the outer loop draws a new b.
      if (2 * a < b || a >= b) continue;
      std::string text = Dec(a) + "/" + Dec(b);
      if (r.Percent(10)) text = "0-" + text;
      return text;
    }
  }
}

// A sum or difference of a large integer (exact in a double) and a small
// dyadic number on, or a 64-bit step away from, the double midpoint.
std::string Sum(Random &r) {
  const int s = static_cast<int>(r.Range(1, 11));
  // x has 53 significant bits followed by s zeros, so neighbouring doubles are 2^s apart and the
  // midpoint lies 2^(s-1) above x.
  const u64 x = r.Bits(53) << s;  // below 2^64
  static const std::int64_t units[] = {0, 0, 1, -1, 2, -2, 3, -3};
  const u64 k = r.Below(10);
  // In 4096ths, 2^s is half a step of the 64-bit significand at the size of x, so units of 2 and
  // -2 move one whole step. The last two choices move by 1/4096, the finest change this form can
  // write.
  std::int64_t offset = k < 8 ? units[k] * (std::int64_t{1} << s) : (k == 8 ? 1 : -1);
  // 2^(s+11) 4096ths equal 2^(s-1), half the spacing of doubles at x. With s = 1 and no offset, y
  // is 4096, written as "1", while the doubles are 2 apart.
  const u64 y = (u64{1} << (s + 11)) + static_cast<u64>(offset);  // in 4096ths
  const std::string ys = DecFourThousandths(y), xs = Dec(x);
  // Writes the same pair as a sum, a difference, a swapped sum and a negated sum, so that the
  // rounding is met from both sides and with both signs.
  switch (r.Below(4)) {
    case 0: return xs + "+" + ys;
    case 1: return xs + "-" + ys;
    case 2: return ys + "+" + xs;
    default: return "0-" + xs + "-" + ys;
  }
}

// Values at the edges of the 15-digit rounding and of the hexadecimal form.
std::string Formatting(Random &r) {
  const u64 k = r.Below(100);
  if (k < 25) {
    // 14 digits, then a 5 or a 4 or a 9, then maybe more: ties of the
    // half-up rounding at the 15th digit.
    std::string digits =
        Join({Digits(r, 14, true), r.Pick({"5", "4", "9", "5", "50", "49999", "50001"})});
    if (r.Percent(30)) digits += Digits(r, static_cast<int>(r.Range(1, 4)), false);
    // The point may land after the last digit, giving a text such as "123.". The largest position
    // equals the length, which substr accepts by returning an empty tail.
    const int point = static_cast<int>(r.Range(1, static_cast<u64>(digits.size())));
    std::string text = digits.substr(0, point) + "." + digits.substr(point);
    // Uses the same digits again behind up to 20 zeros, which moves the tie to very small values.
    if (r.Percent(30)) text = Join({"0.", std::string(r.Range(0, 20), '0'), digits});
    return r.Percent(15) ? "-" + text : text;
  }
  if (k < 45) return Join({Dec(r.Range(1, 999)), "/", Dec(r.Range(1, 999))});
  if (k < 55)
    return Join({Dec(r.Range(1, 99)), "/", Dec(r.Range(1, 99)), "/1e", Dec(r.Range(0, 22))});
  if (k < 70) {
    return r.Pick({"2^63",
                   "2^63-1024",
                   "0-2^63",
                   "2^63-2048",
                   "2^32+5",
                   "2^31",
                   "0-2^31",
                   "2^64",
                   "4294967295",
                   "1e15",
                   "1e15-0.5",
                   "999999999999999.5",
                   "1e16",
                   "1e20",
                   "1e300",
                   "1.5e300",
                   "0.1+0.2",
                   "1.1*1.1",
                   "1/3",
                   "0-1/3",
                   "2/3",
                   "0-0.5",
                   "9999999",
                   "0.0001",
                   "0.00001",
                   "0.000015",
                   "3.99",
                   "0-3.99",
                   "0.0000000000000005",
                   "0.00000000000000049",
                   "0.9999999999999995",
                   "9.22337203685477e18",
                   "9223372036854775807",
                   "0-9223372036854775808",
                   "2^62*1.9999999999999998",
                   "0.5-0.5",
                   "0-0",
                   "0*(0-1)"});
  }
  if (k < 85) {
    // Any magnitude from 1e-20 to 1e20, with up to 17 digits.
    const std::string digits = Digits(r, static_cast<int>(r.Range(1, 17)), true);
    return Join(
        {digits, "/1e", Dec(r.Range(0, 20)), r.Percent(50) ? "*1e" + Dec(r.Range(0, 20)) : ""});
  }
  // The shift leaves integers of up to 64 bits down to about 24, so the sizes spread over many
  // digit counts before a fraction is attached.
  const u64 bits = r.Next();
  return Join({Dec(bits >> r.Range(0, 40)), r.Pick({"", ".5", ".49", ".999", "+0.5", "-0.5"})});
}

// Overflow, underflow, subnormal results and the special values.
std::string Extremes(Random &r) {
  // The 20 cases are equally likely. Most draw their exponents from a range that straddles a limit
  // of the double format, so that results fall on both sides of it.
  switch (r.Below(20)) {
    case 0: return "1e308*" + Dec(r.Range(1, 20));
    // The exponents add up to between 300 and 320, around the limit near 1.8e308.
    case 1: return Join({"1e", Dec(r.Range(150, 160)), "*1e", Dec(r.Range(150, 160))});
    case 2:
      return r.Pick({"@m4*@m4", "@m4*1e8", "@m4*@m4/@m4", "@m4+@m4*1e8", "@m5*@m5", "@m5/@m4",
                     "@m4/@m5", "0-@m4*1e9", "@m5*@m5*0", "@m5*@m5/@m5"});
    case 3: return "@m5/1e" + Dec(r.Range(0, 30));
    // Results run from about 1e-304 down to 1e-332, crossing the subnormal range, which begins
    // below 2.2e-308, and the smallest subnormal near 4.9e-324.
    case 4: return Join({Dec(r.Range(1, 9999)), "/1e308/1e", Dec(r.Range(0, 24))});
    case 5: return "2^(0-" + Dec(r.Range(1000, 1080)) + ")";
    case 6:
      return Join(
          {r.Pick({"0.5", "0.25", "2", "0.1", "10"}), "^",
           r.Percent(50) ? Dec(r.Range(300, 1100)) : "(0-" + Dec(r.Range(300, 1100)) + ")"});
    case 7: return "2^" + Dec(r.Range(1000, 1030));
    case 8: return "(0-2)^" + Dec(r.Range(1000, 1030));
    case 9: return "10^" + Dec(r.Range(300, 320));
    // 170! is about 7.3e306 and is the last factorial that fits a double.
    case 10: return Dec(r.Range(160, 175)) + "!";
    case 11:
      return r.Pick({"1e400-1e400",
                     "0*1e400",
                     "1e400/0",
                     "1/0",
                     "0/0",
                     "1e400/1e400",
                     "3/",
                     "1e400",
                     "2e4932",
                     "1e400*0",
                     "0-1e400",
                     "1e400+1",
                     "1e400*2",
                     "1e400/1e308",
                     "(0-1e400)*(0-1e400)",
                     "1e4932*0",
                     "(1e400-1e400)*0",
                     "1/(0-0)",
                     "1/(0*(0-1))",
                     "0/1e400",
                     "1e400^0",
                     "0^0",
                     "0^(0-1)"});
    case 12: return Join({"1.7976931348623157e308", r.Pick({"+", "-", "*", "/"}), Number(r)});
    case 13:
      return Join(
          {Digits(r, static_cast<int>(r.Range(1, 17)), true), "/1e308/1e", Dec(r.Range(14, 17))});
    case 14:
      // One side must be a std::string, because two character pointers cannot be added.
      return "2^1023*" +
             std::string(r.Pick({"1.9999999999999998", "2", "1.5", "1.9999999999999999"}));
    // 1/2^1022 is the smallest normal double, so one multiplication or division can move the
    // result into the subnormal range.
    case 15: return Join({"(1/2^1022)", r.Pick({"*", "/"}), Number(r)});
    case 16: return Join({"1/1e", Dec(r.Range(300, 308)), "/", Number(r)});
    case 17: return Join({"@m5*1e", Dec(r.Range(0, 30)), "/1e", Dec(r.Range(0, 40))});
    case 18: return Join({Number(r), "*", Number(r), "*", Number(r)});
    default:
      return Join(
          {"1e", Dec(r.Range(300, 308)), "*", Dec(r.Range(2, 99)), ".", Digits(r, 3, false)});
  }
}

// The list serves both angle modes. 810, 990 and 1980 are 90, 270 and 180 degrees after whole
// turns, and the entries with @pi are the matching radian values. 1.0000000000000002 lies just
// outside the domain of asin and acos.
const char *const FunctionArguments[] = {
    "0",
    "90",
    "180",
    "270",
    "360",
    "1800",
    "1980",
    "45",
    "30",
    "60",
    "0-90",
    "1",
    "0-1",
    "2",
    "0.5",
    "1e308",
    "1e300",
    "1e16",
    "9007199254740992",
    "@pi",
    "@pi/2",
    "2*@pi",
    "1e400",
    "0-1e400",
    "asin(2)",
    "log(0)",
    "@m5",
    "810",
    "990",
    "0-180",
    "36000",
    "0.0000001",
    "1e15",
    "(1e400-1e400)",
    "@m4",
    "0-0",
    "1.0000000000000002",
    "0.9999999999999999",
    "ln(0-1)",
    "0x7FFFFFFF",
    "2^53",
};

std::string Function(Random &r) {
  const u64 k = r.Below(100);
  std::string argument;
  if (k < 35)
    argument = r.Pick(FunctionArguments);
  else if (k < 55)
    argument = Dec(r.Below(100000));
  else if (k < 75)
    argument = Join({Dec(r.Below(1000)), ".", Digits(r, static_cast<int>(r.Range(1, 12)), false)});
  else if (k < 85)
    argument =
        Join({"0-", Dec(r.Below(1000)), ".", Digits(r, static_cast<int>(r.Range(1, 6)), false)});
  else if (k < 92)
    argument = Join({Cased(r, r.Pick(Functions)), "(", r.Pick(FunctionArguments), ")"});
  else
    argument = Number(r);
  std::string text = Join({Cased(r, r.Pick(Functions)), Blank(r), "(", argument, ")"});
  // Appends an operator or an unfinished tail, so that a function result, including one from an
  // invalid argument, is carried into further arithmetic.
  if (r.Percent(15)) {
    text += r.Pick({"+1", "*0", "!", "*1e20", "^2", "+", "-", "/0", "^0.5"});
  } else if (r.Percent(5)) {
    // Replaces the text built so far with a fixed one. The draws that built it remain used up.
    text = r.Pick({"log(asin(2)+ln(0-1))", "log(0)+1", "log(0)*0", "sin(asin(2))", "asin(2)*0",
                   "asin(2)!", "ln(log(0)*0)", "cos(1e308)", "tan(1e308)", "tan(90)", "tan(@pi/2)",
                   "sin(1e300)", "acos(0-1.5)", "log(1e400)"});
  }
  return text;
}

// Covers integers on both sides of 170, fractions, repeated marks, a number directly after the
// mark, and prefixes whose binding to "!" changes the result. The ranges are kept low wherever the
// factorial is taken again or combined.
std::string Factorial(Random &r) {
  switch (r.Below(8)) {
    case 0: return Dec(r.Below(200)) + "!";
    case 1: return Join({Dec(r.Below(175)), ".", Digits(r, 2, false), "!"});
    case 2: return Join({"(", Dec(r.Below(180)), ")!", r.Percent(50) ? Dec(r.Below(9)) : ""});
    case 3: return Join({Dec(r.Below(20)), "!!", r.Percent(30) ? "!" : ""});
    case 4: return Join({r.Pick({"-", "2+", "2*", "2^", "(0-5)", "0x10"}), Dec(r.Below(30)), "!"});
    case 5:
      return r.Pick({"(0-5)!", "(1e400)!", "asin(2)!", "(0-1e400)!", "@m4!", "@m5!", "@m9!",
                     "(3)!*2", "2*(3)!", "3!2", "(3)!2", "170!*1", "0x7FFFFFFF!"});
    case 6: return Join({"(", Dec(r.Below(40)), "/", Dec(r.Range(1, 9)), ")!"});
    default: return Join({Dec(r.Below(20)), " !", Operator(r), Dec(r.Below(20))});
  }
}

// Chains one to three numbers. A hexadecimal number may end in "e" and be followed by "+" or "-",
// as in "0x1e+5", which resembles a decimal exponent.
std::string HexRow(Random &r) {
  std::string text = Hex(r);
  for (u64 n = r.Below(3); n > 0; --n)
    text += Join({Operator(r), r.Percent(70) ? Hex(r) : Number(r)});
  return text;
}

// Indices 1 to 10 are mixed with expressions, fractions, invalid results and nested recalls. Those
// followed by an operator, such as "2+1", show how much of the text belongs to the index.
std::string Memory(Random &r) {
  std::string text = Cased(r, "@m");
  text +=
      r.Pick({"1",         "2",     "3",          "4",          "5",     "6",     "7",     "8",
              "9",         "10",    "0",          "11",         "(2+1)", "3!",    " 3",    "1.9",
              "0.5",       "-1",    "4294967297", "4294967298", "1e19",  "1e400", "(0-1)", "",
              "(asin(2))", "(@m6)", "@m6",        "9.9",        "2+1"});
  if (r.Percent(40)) text += Join({Operator(r), Number(r)});
  return text;
}

// Malformed or odd text: stray bytes, tabs, cut expressions.
std::string Junk(Random &r) {
  const u64 k = r.Below(100);
  if (k < 30) {
    std::string text;
    for (u64 n = r.Range(1, 30); n > 0; --n) {
      // The character string indexed here has exactly 30 entries, matching the draw. The other
      // branch gives any byte but zero, line breaks included, so the text cannot be written to a
      // row as it is.
      if (r.Percent(60))
        text += "0123456789+-*/^!().@ \tesinxl%,"[r.Below(30)];
      else
        text += static_cast<char>(r.Range(1, 255));
    }
    return text;
  }
  if (k < 55) {
    std::string text = ShortExpression(r);
    // The new length is below the old one, so at least one byte goes and the result may be empty.
    // The test for an empty text keeps Below from dividing by zero.
    if (!text.empty()) text.resize(r.Below(text.size()));
    return text;
  }
  if (k < 75) {
    std::string text = ShortExpression(r);
    // Adding 1 lets the insertion also fall after the last character.
    const std::size_t at = text.empty() ? 0 : r.Below(text.size() + 1);
    text.insert(at, r.Pick({"\t", "\xE3\x80\x80", "\x7F", "\xFF", "%", ",", "2 ", " 3", "(", ")",
                            "@", ".", "e", "x", "\x01", "\xA0"}));
    return text;
  }
  // The last entry is split into two literals because "\x80" followed directly by "1" would be
  // read as one longer hexadecimal escape.
  return r.Pick({"2 3",
                 "(1)(2)",
                 "2@pi",
                 ".5",
                 "%",
                 ",",
                 "1\t2",
                 "\t1",
                 "1\t",
                 "(2+3",
                 "2+3)",
                 "((2+3)*4",
                 "",
                 " ",
                 "   ",
                 "()",
                 "3+",
                 "3*",
                 "3^",
                 "*3",
                 "2+*3",
                 "sinh(1)",
                 "log10(100)",
                 "sin 90",
                 "1,5",
                 "1.5.2",
                 "2x",
                 "0X1F",
                 "@pie",
                 "@m",
                 "\xE3\x80\x80"
                 "1"});
}

// Deep and unbalanced nesting.
std::string Nesting(Random &r) {
  // The fixed depths cluster around 256 and go up to 2000, to reach nesting limits that random
  // depths up to 60 would miss.
  static const int depths[] = {100, 200, 255, 256, 257, 300, 400, 500, 1000, 2000};
  const int depth = r.Percent(70) ? static_cast<int>(r.Range(1, 60)) : depths[r.Below(10)];
  // Each opener leaves exactly one parenthesis open; "((1)+" opens two and closes one. So depth
  // closing parentheses balance the text whichever is picked, and a new opener must keep to this.
  const char *open = r.Pick({"(", "(", "(", "-(", "2*(", "sin(", "@m(", "((1)+"});
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += Number(r);
  // In 15% of cases the count is drawn from 0 to depth + 1, which mostly leaves parentheses open
  // and now and then closes one too many.
  const int close = r.Percent(85) ? depth : static_cast<int>(r.Below(depth + 2));
  text += std::string(close, ')');
  return text;
}

// Ties a generator to its share of the random rows. main walks the table by weight and then calls
// make with the shared generator.
struct Family {
  int weight;  // of 1000
  std::string (*make)(Random &);
};

// The weights must add up to exactly 1000. main draws below 1000 and subtracts weights without
// checking for the end of the table, so a smaller total would let it run past the last entry.
const Family Families[] = {
    {260, ShortExpression},
    {50, LongExpression},
    {200, Power},
    {60, Product},
    {60, Quotient},
    {40, Sum},
    {70, Formatting},
    {60, Extremes},
    {70, Function},
    {30, Factorial},
    {25, HexRow},
    {20, Memory},
    {45, Junk},
    {10, Nesting},
};

// Known hard cases, always first.
const char *const FixedRows[] = {
    "D 0.9^4095",
    "D log(asin(2)+ln(0-1))",
    "D 2+3*4",
    "D 2+3*4*5",
    "D 2^3^2",
    "D 1.45^2047",
    "D 1e300*1e300",
    "D 1e-300*1e-300",
    "D 0.5^1074",
    "D 0.5^1075",
    "D 2^1023",
    "D 2^1024",
    "D 3^1000",
    "D (0-10)^401",
    "D (0-8)^(1/3)",
    "D 10^(0-400)",
    "D 2^1e400",
    "D 170!",
    "D 171!",
    "D 0^0",
    "D 0^(0-1)",
    "D (0-2)^3",
    "D (0-2)^0.5",
    "D sin(180)*1e20",
    "D sin(1980)",
    "D cos(90)",
    "R cos(@pi/2)",
    "R tan(@pi/2)",
    "D tan(990)",
    "R cos(1e308)",
    "D @m1e19",
    "D @m4294967298",
    "D 0x80000000",
    "D 0xFFFFFFFFFFFFFFFF",
    "D 1e400/0",
    "D 0/0",
    "D 2e4932",
    "D 1e4932",
    "D 0.1+0.2",
    "D 1.1*1.1",
    "D 0.9999999999999999",
    "D 2^63",
    "D 2^63-2048",
    "D 1e15",
    "D 999999999999999.9",
    "D 0-1/3",
    "D 2/3",
};

}  // namespace

// Returns 0 on success and 2 for wrong arguments or a file that cannot be written. Options and the
// output path may come in any order.
int main(int argc, char **argv) {
  u64 rows = 120000, seed = 20261220;
  const char *path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rows") == 0 && i + 1 < argc) {
      rows = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (!path && argv[i][0] != '-') {
      path = argv[i];
    } else {
      // Reached by an unknown option, an option without its value, or a second path. Clearing the
      // path sends all of them to the usage message.
      path = nullptr;
      break;
    }
  }
  if (!path) {
    std::fprintf(stderr, "usage: corpus_gen [--rows N] [--seed S] OUTPUT\n");
    return 2;
  }
  // Binary mode keeps line ends as a single byte on Windows too, so the file does not differ by
  // platform.
  std::FILE *output = std::fopen(path, "wb");
  if (!output) {
    std::fprintf(stderr, "corpus_gen: cannot write %s\n", path);
    return 2;
  }
  std::string out = "# expression corpus: seed " + Dec(seed) + ", " + Dec(rows) + " rows\n";
  u64 written = 0;
  // These rows are copied as they stand, angle letter included, and do not pass through
  // Corpus::Escape, so they must already be in file form. They count towards the requested number;
  // a smaller request cuts the list short.
  for (const char *row : FixedRows) {
    if (written == rows) break;
    out += row, out += '\n', ++written;
  }
  // The row count does not influence any draw, so with the same seed a shorter corpus holds the
  // same rows as the start of a longer one; only the header line differs.
  Random r(seed);
  for (; written < rows; ++written) {
    // The weights are subtracted until the draw falls within one. A draw of 520 becomes 260, 210
    // and then 10, which is below 60 and selects Product.
    u64 pick = r.Below(1000);
    const Family *family = Families;
    while (pick >= static_cast<u64>(family->weight)) pick -= family->weight, ++family;
    const std::string text = family->make(r);
    // Function rows use radians half the time, because the angle mode matters most there; other
    // rows do so in 30% of cases. This draw comes after the text, so changing the shares leaves
    // the expressions as they were.
    const int radianPercent = family->make == Function ? 50 : 30;
    out += r.Percent(radianPercent) ? "R " : "D ";
    out += Corpus::Escape(text);
    out += '\n';
  }
  const bool ok = std::fwrite(out.data(), 1, out.size(), output) == out.size();
  // fclose is called first, so the file is closed even after a short write. Its result counts
  // because buffered data may only reach the disk, and fail, at that point.
  if (std::fclose(output) != 0 || !ok) {
    std::fprintf(stderr, "corpus_gen: cannot write %s\n", path);
    return 2;
  }
  return 0;
}
