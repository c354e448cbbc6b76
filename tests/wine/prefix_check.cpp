// Checks the wine prefix that the Windows tests run in (scripts/wine-prefix.sh)
// against what a Japanese Windows gives the program: the ANSI and OEM code
// page 932, and the Japanese fonts the windows name, each found under its
// own name, the fixed-pitch ones fixed and the others proportional. Prints
// one line a check and ends with status 1 when any fails.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t *text) {
  char out[256] = "";
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out, sizeof out, nullptr, nullptr);
  return out;
}

struct FontRow {
  const wchar_t *name;
  bool fixed;
};

const FontRow Fonts[] = {
    {L"ＭＳ Ｐゴシック", false}, {L"ＭＳ ゴシック", true}, {L"MS PGothic", false},
    {L"MS Gothic", true},        {L"Yu Gothic UI", false}, {L"Meiryo", false},
};

// Whether the font the name gives has the Japanese glyphs (the face the
// replacement leads to: the kana's width is that of the font, not of a
// fallback's box) and its pitch.
bool CheckFont(HDC dc, const FontRow &row) {
  HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, row.name);
  HGDIOBJ old = SelectObject(dc, font);
  // Face and outline name the font asked for; the font's own naming table
  // says which file the replacement led to.
  wchar_t face[LF_FACESIZE] = L"";
  GetTextFaceW(dc, LF_FACESIZE, face);
  const DWORD nameTable = 0x656d616e;  // 'name', as the bytes of a DWORD
  const DWORD size = GetFontData(dc, nameTable, 0, nullptr, 0);
  std::string names(size == GDI_ERROR ? 0 : size, '\0');
  if (!names.empty()) GetFontData(dc, nameTable, 0, names.data(), size);
  const bool ipa = names.find(std::string("\0I\0P\0A", 6)) != std::string::npos;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // TMPF_FIXED_PITCH set means a variable pitch.
  const bool fixed = (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;
  WORD glyph = 0xFFFF;
  GetGlyphIndicesW(dc, L"ゴ", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, old);
  DeleteObject(font);
  const std::string faceName = Utf8(face);
  const bool ok =
      ipa && fixed == row.fixed && glyph != 0xFFFF && metrics.tmCharSet == SHIFTJIS_CHARSET;
  std::printf("%s font %s: face %s, %s, %s pitch, charset %d%s\n", ok ? "ok  " : "FAIL",
              Utf8(row.name).c_str(), faceName.c_str(), ipa ? "an IPA font" : "not an IPA font",
              fixed ? "fixed" : "variable", metrics.tmCharSet, glyph == 0xFFFF ? ", no kana" : "");
  return ok;
}

}  // namespace

int main() {
  bool ok = true;
  const UINT acp = GetACP(), oemcp = GetOEMCP();
  const bool pages = acp == 932 && oemcp == 932;
  std::printf("%s code pages: ANSI %u, OEM %u (932 expected)\n", pages ? "ok  " : "FAIL", acp,
              oemcp);
  ok = ok && pages;
  const LANGID language = GetUserDefaultUILanguage();
  const bool japanese = PRIMARYLANGID(language) == LANG_JAPANESE;
  std::printf("%s user interface language 0x%04x (Japanese 0x0411 expected)\n",
              japanese ? "ok  " : "FAIL", language);
  ok = ok && japanese;
  HDC dc = CreateCompatibleDC(nullptr);
  for (const FontRow &row : Fonts) ok = CheckFont(dc, row) && ok;
  DeleteDC(dc);
  return ok ? 0 : 1;
}
