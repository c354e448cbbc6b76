// A binary floating-point number with a 192-bit significand: the accurate
// path of the mathematics functions, taken by the few arguments whose fast
// result lies too close to a rounding boundary to be rounded with
// certainty.
//
// Every operation rounds its result to 192 bits (to nearest, from at
// least one guard limb), so each adds a relative error of at most 2^-191;
// a division or square root, computed by Newton's iteration, stays within
// 2^-186. The hardest arguments of the logarithms and inverse
// trigonometric functions in double precision have values about 2^-120
// (relative) from the nearest midpoint between two doubles; a result
// within 2^-150 rounds the same as the exact value.
//
// Integers only: the same bits on every target. The exponent has no bound
// within an int: nothing overflows or underflows until ToDouble.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/Arithmetic.h"

namespace Eval1 {

class BigFloat {
public:
  static constexpr int Limbs = 3;
  static constexpr int Bits = 64 * Limbs;

  constexpr BigFloat() = default;

  // Exactly x, for finite x (subnormals included).
  static constexpr BigFloat FromDouble(double x) {
    BigFloat r;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    r.negative_ = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & FractionMask;
    int exponent = biased - 1075;  // of the significand's last bit
    if (biased != 0)
      significand |= std::uint64_t{1} << 52;
    else
      exponent = -1074;
    if (significand == 0) return r;
    const int zeros = std::countl_zero(significand);
    r.limbs_[0] = significand << zeros;
    r.exponent_ = exponent + 63 - zeros;
    return r;
  }

  static constexpr BigFloat FromInteger(std::uint64_t n, bool negative = false) {
    BigFloat r;
    r.negative_ = negative;
    if (n == 0) return r;
    const int zeros = std::countl_zero(n);
    r.limbs_[0] = n << zeros;
    r.exponent_ = 63 - zeros;
    return r;
  }

  constexpr bool IsZero() const { return limbs_[0] == 0; }
  constexpr bool IsNegative() const { return negative_; }
  // The exponent of the top bit: |x| lies in [2^e, 2^(e+1)). Zero for 0.
  constexpr int Exponent() const { return exponent_; }
  constexpr const std::array<std::uint64_t, Limbs> &Significand() const { return limbs_; }

  constexpr BigFloat operator-() const {
    BigFloat r = *this;
    if (!r.IsZero()) r.negative_ = !r.negative_;
    return r;
  }

  // x * 2^k, exactly.
  constexpr BigFloat Scaled(int k) const {
    BigFloat r = *this;
    if (!r.IsZero()) r.exponent_ += k;
    return r;
  }

  constexpr BigFloat Abs() const {
    BigFloat r = *this;
    r.negative_ = false;
    return r;
  }

  friend constexpr BigFloat operator+(const BigFloat &a, const BigFloat &b) {
    return Sum(a, b, false);
  }
  friend constexpr BigFloat operator-(const BigFloat &a, const BigFloat &b) {
    return Sum(a, b, true);
  }

  friend constexpr BigFloat operator*(const BigFloat &a, const BigFloat &b) {
    if (a.IsZero() || b.IsZero()) return BigFloat{};
    // The full product of the significands, 2 * Limbs limbs, most
    // significant first.
    std::array<std::uint64_t, 2 * Limbs> p{};
    for (int i = Limbs - 1; i >= 0; --i) {
      std::uint64_t carry = 0;
      for (int j = Limbs - 1; j >= 0; --j) {
        const Wide w = MultiplyWide(a.limbs_[i], b.limbs_[j]);
        // p[i + j + 1] += low + carry; the high part and the carries go up.
        std::uint64_t low = w.low + carry;
        std::uint64_t high = w.high + (low < carry ? 1 : 0);
        const std::uint64_t sum = p[i + j + 1] + low;
        high += sum < low ? 1 : 0;
        p[i + j + 1] = sum;
        carry = high;
      }
      p[i] += carry;  // p[i] is still zero here
    }
    Guarded g{};
    for (int k = 0; k <= Limbs; ++k) g[k] = p[k];
    // The product lies in [2^(2 Bits - 2), 2^(2 Bits)).
    int exponent = a.exponent_ + b.exponent_ + 1;
    std::uint64_t below = p[Limbs + 1];
    if ((g[0] >> 63) == 0) {
      ShiftLeft(g, 1, below);
      below <<= 1;
      --exponent;
    }
    const bool sticky = below != 0 || p[Limbs + 2] != 0;
    return Rounded(g, exponent, a.negative_ != b.negative_, sticky);
  }

  // x * n and x / n for 0 < n < 2^32.
  constexpr BigFloat Times(std::uint32_t n) const { return *this * FromInteger(n); }
  constexpr BigFloat DividedBy(std::uint32_t n) const {
    if (IsZero()) return *this;
    // Long division in 32-bit digits: the significand and one guard limb,
    // then the remainder's sign as the sticky bit.
    std::uint64_t digits[2 * (Limbs + 1)] = {};
    for (int k = 0; k < Limbs; ++k) {
      digits[2 * k] = limbs_[k] >> 32;
      digits[2 * k + 1] = limbs_[k] & 0xFFFFFFFF;
    }
    std::uint64_t remainder = 0;
    for (std::uint64_t &d : digits) {
      const std::uint64_t current = (remainder << 32) | d;
      d = current / n;
      remainder = current % n;
    }
    Guarded g{};
    for (int k = 0; k <= Limbs; ++k) g[k] = (digits[2 * k] << 32) | digits[2 * k + 1];
    const int shift = Normalize(g);
    return Rounded(g, exponent_ - shift, negative_, remainder != 0);
  }

  // a / b, b not zero: Newton's iteration for 1 / b from the double
  // quotient (53 bits, then 106, then the full width), and a last
  // correction of the quotient by its remainder.
  friend constexpr BigFloat operator/(const BigFloat &a, const BigFloat &b) {
    if (a.IsZero()) return a;
    const BigFloat bm = b.Abs().Scaled(-b.exponent_);  // in [1, 2)
    const BigFloat one = FromInteger(1);
    BigFloat y = FromDouble(1.0 / bm.ToDouble());
    for (int i = 0; i < 3; ++i) y = y + y * (one - bm * y);
    const BigFloat am = a.Abs();
    BigFloat q = am * y;
    q = q + (am - bm * q) * y;
    q = q.Scaled(-b.exponent_);
    return (a.negative_ != b.negative_) ? -q : q;
  }

  // The square root of x >= 0: Newton's iteration for 1 / sqrt(x) from
  // the double's, and a last correction of the root by its remainder.
  BigFloat Sqrt() const {
    if (IsZero()) return *this;
    const int half = exponent_ >> 1;  // rounded down: x / 4^half lies in [1, 4)
    const BigFloat xm = Scaled(-2 * half);
    const BigFloat one = FromInteger(1);
    BigFloat y = FromDouble(1.0 / std::sqrt(xm.ToDouble()));
    for (int i = 0; i < 3; ++i) y = y + (y * (one - xm * y * y)).Scaled(-1);
    BigFloat s = xm * y;
    s = s + (y * (xm - s * s)).Scaled(-1);
    return s.Scaled(half);
  }

  // Rounded to the nearest double (ties to even), subnormals and +-inf
  // beyond the range included.
  constexpr double ToDouble() const {
    const double sign = negative_ ? -1.0 : 1.0;
    if (IsZero()) return sign * 0.0;
    if (exponent_ > 1023) return sign * Infinity;
    // The number of bits the double keeps: 53, fewer for a subnormal.
    const int kept = exponent_ >= -1022 ? 53 : exponent_ + 1075;
    if (kept < 0) return sign * 0.0;
    std::uint64_t q = kept == 0 ? 0 : limbs_[0] >> (64 - kept);
    const std::uint64_t rest = kept == 0 ? limbs_[0] : limbs_[0] << kept;
    const bool half = (rest >> 63) != 0;
    bool sticky = (rest << 1) != 0;
    for (int k = 1; k < Limbs; ++k) sticky = sticky || limbs_[k] != 0;
    if (half && (sticky || (q & 1) != 0)) ++q;
    std::uint64_t bits;
    if (kept < 53) {
      bits = q;  // a subnormal; 2^52 is the least normal and encodes as such
    } else {
      int exponent = exponent_;
      if (q >> 53) {
        q >>= 1;
        ++exponent;
      }
      if (exponent > 1023) return sign * Infinity;
      bits = (static_cast<std::uint64_t>(exponent + 1023) << 52) | (q & FractionMask);
    }
    return sign * std::bit_cast<double>(bits);
  }

private:
  // The significand and one guard limb, most significant first.
  using Guarded = std::array<std::uint64_t, Limbs + 1>;

  static constexpr void ShiftLeft(Guarded &g, int n, std::uint64_t in = 0) {
    // 0 < n < 64; the bits of `in` from the top fill the gap.
    for (int k = 0; k < Limbs; ++k) g[k] = (g[k] << n) | (g[k + 1] >> (64 - n));
    g[Limbs] = (g[Limbs] << n) | (in >> (64 - n));
  }

  // Shifts g left until its top bit is set (g not zero); the shift.
  static constexpr int Normalize(Guarded &g) {
    int shift = 0;
    while (g[0] == 0) {
      for (int k = 0; k < Limbs; ++k) g[k] = g[k + 1];
      g[Limbs] = 0;
      shift += 64;
    }
    const int zeros = std::countl_zero(g[0]);
    if (zeros != 0) ShiftLeft(g, zeros);
    return shift + zeros;
  }

  // g normalized, the bits below it nonzero where sticky: rounded to
  // nearest on the guard limb.
  static constexpr BigFloat Rounded(const Guarded &g, int exponent, bool negative, bool sticky) {
    BigFloat r;
    r.negative_ = negative;
    r.exponent_ = exponent;
    for (int k = 0; k < Limbs; ++k) r.limbs_[k] = g[k];
    const std::uint64_t guard = g[Limbs];
    const bool up =
        (guard >> 63) != 0 && ((guard << 1) != 0 || sticky || (r.limbs_[Limbs - 1] & 1) != 0);
    if (up) {
      int k = Limbs - 1;
      while (k >= 0 && ++r.limbs_[k] == 0) --k;
      if (k < 0) {  // all ones rounded up to the next power of two
        r.limbs_[0] = SignBitMask;
        ++r.exponent_;
      }
    }
    return r;
  }

  // |a| >= |b|, comparing the significands after the exponents.
  static constexpr bool AtLeast(const BigFloat &a, const BigFloat &b) {
    if (a.exponent_ != b.exponent_) return a.exponent_ > b.exponent_;
    for (int k = 0; k < Limbs; ++k)
      if (a.limbs_[k] != b.limbs_[k]) return a.limbs_[k] > b.limbs_[k];
    return true;
  }

  static constexpr BigFloat Sum(const BigFloat &x, const BigFloat &yGiven, bool subtract) {
    BigFloat y = yGiven;
    if (subtract) y = -y;
    if (y.IsZero()) return x;
    if (x.IsZero()) return y;
    const bool swap = !AtLeast(x, y);
    const BigFloat &a = swap ? y : x;
    const BigFloat &b = swap ? x : y;
    Guarded ga{}, gb{};
    for (int k = 0; k < Limbs; ++k) ga[k] = a.limbs_[k], gb[k] = b.limbs_[k];
    // b shifted right by the exponents' difference; the bits that leave the
    // guard limb only count as sticky.
    const int d = a.exponent_ - b.exponent_;
    bool sticky = false;
    if (d >= 64 * (Limbs + 1)) {
      sticky = true;
      gb = Guarded{};
    } else {
      for (int s = 0; s < d / 64; ++s) {
        sticky = sticky || gb[Limbs] != 0;
        for (int k = Limbs; k >= 1; --k) gb[k] = gb[k - 1];
        gb[0] = 0;
      }
      const int bits = d % 64;
      if (bits != 0) {
        sticky = sticky || (gb[Limbs] << (64 - bits)) != 0;
        for (int k = Limbs; k >= 1; --k) gb[k] = (gb[k] >> bits) | (gb[k - 1] << (64 - bits));
        gb[0] >>= bits;
      }
    }
    int exponent = a.exponent_;
    if (a.negative_ == b.negative_) {
      std::uint64_t carry = 0;
      for (int k = Limbs; k >= 0; --k) {
        const std::uint64_t s = ga[k] + gb[k];
        const std::uint64_t c = s < ga[k] ? 1 : 0;
        ga[k] = s + carry;
        carry = c + (ga[k] < s ? 1 : 0);
      }
      if (carry != 0) {
        sticky = sticky || (ga[Limbs] & 1) != 0;
        for (int k = Limbs; k >= 1; --k) ga[k] = (ga[k] >> 1) | (ga[k - 1] << 63);
        ga[0] = (ga[0] >> 1) | SignBitMask;
        ++exponent;
      }
      return Rounded(ga, exponent, a.negative_, sticky);
    }
    // a - b with |a| >= |b|; a sticky b is a little more than shown, so
    // the difference borrows one unit of the guard limb (and stays sticky).
    std::uint64_t borrow = sticky ? 1 : 0;
    for (int k = Limbs; k >= 0; --k) {
      const std::uint64_t s = ga[k] - gb[k];
      const std::uint64_t b1 = ga[k] < gb[k] ? 1 : 0;
      ga[k] = s - borrow;
      borrow = b1 + (s < borrow ? 1 : 0);
    }
    bool zero = true;
    for (std::uint64_t limb : ga) zero = zero && limb == 0;
    if (zero) return BigFloat{};
    exponent -= Normalize(ga);
    return Rounded(ga, exponent, a.negative_, sticky);
  }

  std::array<std::uint64_t, Limbs> limbs_{};  // limbs_[0] the top, its top bit set unless 0
  int exponent_ = 0;
  bool negative_ = false;
};

namespace BigConstants {

// Sum over n of (-1)^n / ((2n + 1) k^(2n + 1)) (alternating) or its terms
// all added: atan(1/k) or atanh(1/k), k > 1, the terms until they no
// longer count.
constexpr BigFloat InverseSeries(std::uint32_t k, bool alternating) {
  BigFloat power = BigFloat::FromInteger(1).DividedBy(k);  // k^-(2n+1)
  BigFloat sum = power;
  for (std::uint32_t n = 1; power.Exponent() > sum.Exponent() - BigFloat::Bits - 8; ++n) {
    power = power.DividedBy(k).DividedBy(k);
    const BigFloat term = power.DividedBy(2 * n + 1);
    sum = (alternating && n % 2 == 1) ? sum - term : sum + term;
  }
  return sum;
}

// Machin's formula: pi = 16 atan(1/5) - 4 atan(1/239).
constexpr BigFloat Pi = InverseSeries(5, true).Scaled(4) - InverseSeries(239, true).Scaled(2);
// ln 2 = 2 atanh(1/3); ln 10 = 3 ln 2 + ln(5/4) = 3 ln 2 + 2 atanh(1/9).
constexpr BigFloat Ln2 = InverseSeries(3, false).Scaled(1);
constexpr BigFloat Ln10 = Ln2.Times(3) + InverseSeries(9, false).Scaled(1);

}  // namespace BigConstants

}  // namespace Eval1
