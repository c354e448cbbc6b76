// The fonts of the form descriptions, or the Japanese families of Windows
// that stand in for them.
#include "win32/Win32.h"

#include <map>
#include <tuple>

#include "win32/Text.h"

namespace win32 {

namespace {

int CALLBACK FoundFamily(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found) {
  *reinterpret_cast<bool *>(found) = true;
  return 0;  // one is enough
}

// Whether a family of that name (its Japanese or its English name) is installed.
bool Installed(const std::wstring &family) {
  if (family.empty() || family.size() >= LF_FACESIZE) return false;
  static std::map<std::wstring, bool> known;
  if (auto it = known.find(family); it != known.end()) return it->second;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, FoundFamily, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  known.emplace(family, found);
  return found;
}

// The Japanese families of Windows, in the order in which they stand in
// for a missing one of the same pitch.
constexpr const wchar_t *VariableFamilies[] = {
    L"Yu Gothic UI",  // Windows 8.1 and later
    L"Meiryo UI",
    L"Meiryo",  // Vista and later
    L"MS UI Gothic",
    L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF",  // ＭＳ Ｐゴシック
};
constexpr const wchar_t *FixedFamilies[] = {
    L"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF",  // ＭＳ ゴシック
    L"MS Gothic",
    L"BIZ UD\x30B4\x30B7\x30C3\x30AF",  // BIZ UDゴシック, Windows 10 1809 and later
    L"BIZ UDGothic",
};

}  // namespace

std::wstring FamilyFor(const TFontDesc &desc) {
  const std::wstring own = desc.Name != nullptr ? Wide(desc.Name) : std::wstring();
  if (Installed(own)) return own;
  if (desc.Pitch == fpFixed) {
    for (const wchar_t *family : FixedFamilies)
      if (Installed(family)) return family;
  } else {
    for (const wchar_t *family : VariableFamilies)
      if (Installed(family)) return family;
  }
  return own;
}

TFontDesc ResolvedFont(const TFontDesc &desc, const TFontDesc &base) {
  TFontDesc font = desc;
  if (font.Name == nullptr) {
    font.Name = base.Name;
    font.Pitch = base.Pitch;
  }
  if (font.Height == 0) font.Height = base.Height;
  // A positive height is in points, 72 to the inch.
  if (font.Height > 0) font.Height = -MulDiv(font.Height, 96, 72);
  if (font.Height == 0) font.Height = -12;
  return font;
}

HFONT FontFor(const TFontDesc &desc, const TFontDesc &base, UINT dpi) {
  const TFontDesc font = ResolvedFont(desc, base);
  const std::wstring family = FamilyFor(font);
  static std::map<std::tuple<std::wstring, int, int, UINT>, HFONT> made;
  const auto key = std::make_tuple(family, font.Height, static_cast<int>(font.Pitch), dpi);
  if (auto it = made.find(key); it != made.end()) return it->second;

  LOGFONTW logical{};
  logical.lfHeight = -Scale(-font.Height, dpi);  // the characters' height
  logical.lfWeight = FW_NORMAL;
  logical.lfCharSet = SHIFTJIS_CHARSET;
  logical.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logical.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logical.lfQuality = DEFAULT_QUALITY;
  logical.lfPitchAndFamily = static_cast<BYTE>(font.Pitch == fpFixed ? FIXED_PITCH | FF_MODERN
                                                                     : VARIABLE_PITCH | FF_SWISS);
  family.substr(0, LF_FACESIZE - 1).copy(logical.lfFaceName, LF_FACESIZE - 1);
  HFONT handle = CreateFontIndirectW(&logical);
  made.emplace(key, handle);
  return handle;
}

int Scale(int n, UINT dpi) { return MulDiv(n, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI); }
int Unscale(int n, UINT dpi) { return MulDiv(n, USER_DEFAULT_SCREEN_DPI, static_cast<int>(dpi)); }

}  // namespace win32
