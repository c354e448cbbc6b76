// The conversion box's form description: a small fixed window that stays on
// top, without close button, with three labelled edits.
#include "forms/Chbox.h"

namespace {

constexpr TFontDesc kFormFont{.Name = "ＭＳ Ｐゴシック", .Height = -12, .Pitch = fpVariable};
constexpr TFontDesc kLabelFont{.Name = "ＭＳ ゴシック", .Height = -12, .Pitch = fpFixed};

// In declaration order; the edits take the tab order decimal, hexadecimal,
// character. Each label names its edit, also for a screen reader.
const TControlDesc kControls[] = {
    {.Name = "e10sin", .Kind = kEdit, .Left = 64, .Top = 32, .Width = 121, .Height = 20, .TabOrder = 0, .OnKeyDown = "e10sinKeyDown", .OnKeyPress = "e10sinKeyPress"},
    {.Name = "Label20", .Kind = kLabel, .Left = 8, .Top = 36, .Width = 49, .Height = 13, .Caption = "10進数", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "e10sin"},
    {.Name = "Label1", .Kind = kLabel, .Left = 8, .Top = 76, .Width = 49, .Height = 13, .Caption = "16進数", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eHex"},
    {.Name = "eHex", .Kind = kEdit, .Left = 64, .Top = 72, .Width = 121, .Height = 20, .TabOrder = 1, .OnKeyDown = "eHexKeyDown", .OnKeyPress = "eHexKeyPress"},
    {.Name = "Label2", .Kind = kLabel, .Left = 8, .Top = 116, .Width = 49, .Height = 13, .Caption = "文字", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eAsci"},
    {.Name = "eAsci", .Kind = kEdit, .Left = 64, .Top = 112, .Width = 41, .Height = 20, .TabOrder = 2, .OnKeyDown = "eAsciKeyDown", .OnKeyPress = "eAsciKeyPress"},
};

const TFormDesc kForm{
    .Name = "fmChangBox",
    .Caption = "変換ボックス",
    .Left = 392,
    .Top = 350,
    .ClientWidth = 213,
    .ClientHeight = 149,
    .Font = kFormFont,
    .BorderStyle = bsSingle,
    .BorderIcons = biMinimize | biMaximize,  // no system menu: no buttons at all
    .FormStyle = fsStayOnTop,
    .Controls = kControls,
    .OnClose = "FormClose",
};

}  // namespace

const TFormDesc &ChangBoxFormDesc() { return kForm; }
