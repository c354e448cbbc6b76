// The fonts of the two windows' form descriptions.
#pragma once

#include "components/Forms.h"

namespace FormFonts {

// The windows' own font, and the labels' fixed-pitch one.
inline constexpr TFontDesc Form{.Name = "ＭＳ Ｐゴシック", .Height = -12, .Pitch = fpVariable};
inline constexpr TFontDesc Label{.Name = "ＭＳ ゴシック", .Height = -12, .Pitch = fpFixed};
// The history window's rows and its check box.
inline constexpr TFontDesc Edit{.Name = "ＭＳ ゴシック", .Height = -16, .Pitch = fpFixed};
inline constexpr TFontDesc Check{.Name = "ＭＳ ゴシック", .Height = -13, .Pitch = fpFixed};

}  // namespace FormFonts
