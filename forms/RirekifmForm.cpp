// The history window's form description: geometry, fonts, captions, tags,
// tab order and the names of the handlers of every control and menu item.
#include "forms/Rirekifm.h"

namespace {

constexpr TFontDesc kFormFont{.Name = "ＭＳ Ｐゴシック", .Height = -12, .Pitch = fpVariable};
constexpr TFontDesc kLabelFont{.Name = "ＭＳ ゴシック", .Height = -12, .Pitch = fpFixed};
constexpr TFontDesc kEditFont{.Name = "ＭＳ ゴシック", .Height = -16, .Pitch = fpFixed};
constexpr TFontDesc kCheckFont{.Name = "ＭＳ ゴシック", .Height = -13, .Pitch = fpFixed};

// In declaration order. Row n stands at top 60 + 24 * (n - 1). A screen
// reader calls its edits "式 n" and "答え n", and its label names the
// expression edit.
const TControlDesc kControls[] = {
    {.Name = "eSikiHist1", .Kind = kEdit, .Left = 44, .Top = 60, .Width = 240, .Height = 24, .Tag = 1, .TabOrder = 0, .MaxLength = 30, .Font = kEditFont, .OnKeyDown = "eSikiHistKeyDown", .OnKeyPress = "eSikiHistKeyPress", .AccessibleName = "式 1"},
    {.Name = "eSikiHist2", .Kind = kEdit, .Left = 44, .Top = 84, .Width = 240, .Height = 24, .Tag = 2, .TabOrder = 1, .MaxLength = 30, .Font = kEditFont, .OnKeyDown = "eSikiHistKeyDown", .OnKeyPress = "eSikiHistKeyPress", .AccessibleName = "式 2"},
    {.Name = "eSikiHist3", .Kind = kEdit, .Left = 44, .Top = 108, .Width = 240, .Height = 24, .Tag = 3, .TabOrder = 2, .MaxLength = 30, .Font = kEditFont, .OnKeyDown = "eSikiHistKeyDown", .OnKeyPress = "eSikiHistKeyPress", .AccessibleName = "式 3"},
    {.Name = "eSikiHist4", .Kind = kEdit, .Left = 44, .Top = 132, .Width = 240, .Height = 24, .Tag = 4, .TabOrder = 3, .MaxLength = 30, .Font = kEditFont, .OnKeyDown = "eSikiHistKeyDown", .OnKeyPress = "eSikiHistKeyPress", .AccessibleName = "式 4"},
    {.Name = "eSikiHist5", .Kind = kEdit, .Left = 44, .Top = 156, .Width = 240, .Height = 24, .Tag = 5, .TabOrder = 4, .MaxLength = 30, .Font = kEditFont, .OnKeyDown = "eSikiHistKeyDown", .OnKeyPress = "eSikiHistKeyPress", .AccessibleName = "式 5"},
    {.Name = "eSikiHist6", .Kind = kEdit, .Left = 44, .Top = 180, .Width = 240, .Height = 24, .Tag = 6, .TabOrder = 5, .MaxLength = 30, .Font = kEditFont, .OnKeyDown = "eSikiHistKeyDown", .OnKeyPress = "eSikiHistKeyPress", .AccessibleName = "式 6"},
    {.Name = "eSikiHist7", .Kind = kEdit, .Left = 44, .Top = 204, .Width = 240, .Height = 24, .Tag = 7, .TabOrder = 6, .MaxLength = 30, .Font = kEditFont, .OnKeyDown = "eSikiHistKeyDown", .OnKeyPress = "eSikiHistKeyPress", .AccessibleName = "式 7"},
    {.Name = "eSikiHist8", .Kind = kEdit, .Left = 44, .Top = 228, .Width = 240, .Height = 24, .Tag = 8, .TabOrder = 7, .MaxLength = 30, .Font = kEditFont, .OnKeyDown = "eSikiHistKeyDown", .OnKeyPress = "eSikiHistKeyPress", .AccessibleName = "式 8"},
    {.Name = "eSikiHist9", .Kind = kEdit, .Left = 44, .Top = 252, .Width = 240, .Height = 24, .Tag = 9, .TabOrder = 8, .MaxLength = 30, .Font = kEditFont, .OnKeyDown = "eSikiHistKeyDown", .OnKeyPress = "eSikiHistKeyPress", .AccessibleName = "式 9"},
    {.Name = "eSikiHist10", .Kind = kEdit, .Left = 44, .Top = 276, .Width = 240, .Height = 24, .Tag = 10, .TabOrder = 9, .MaxLength = 30, .Font = kEditFont, .OnKeyDown = "eSikiHistKeyDown", .OnKeyPress = "eSikiHistKeyPress", .AccessibleName = "式 10"},
    {.Name = "eAnsHist1", .Kind = kEdit, .Left = 292, .Top = 60, .Width = 137, .Height = 24, .TabOrder = 10, .TabStop = false, .ReadOnly = true, .Font = kEditFont, .AccessibleName = "答え 1"},
    {.Name = "eAnsHist2", .Kind = kEdit, .Left = 292, .Top = 84, .Width = 137, .Height = 24, .TabOrder = 11, .TabStop = false, .ReadOnly = true, .Font = kEditFont, .AccessibleName = "答え 2"},
    {.Name = "eAnsHist3", .Kind = kEdit, .Left = 292, .Top = 108, .Width = 137, .Height = 24, .TabOrder = 12, .TabStop = false, .ReadOnly = true, .Font = kEditFont, .AccessibleName = "答え 3"},
    {.Name = "eAnsHist4", .Kind = kEdit, .Left = 292, .Top = 132, .Width = 137, .Height = 24, .TabOrder = 13, .TabStop = false, .ReadOnly = true, .Font = kEditFont, .AccessibleName = "答え 4"},
    {.Name = "eAnsHist5", .Kind = kEdit, .Left = 292, .Top = 156, .Width = 137, .Height = 24, .TabOrder = 14, .TabStop = false, .ReadOnly = true, .Font = kEditFont, .AccessibleName = "答え 5"},
    {.Name = "eAnsHist6", .Kind = kEdit, .Left = 292, .Top = 180, .Width = 137, .Height = 24, .TabOrder = 15, .TabStop = false, .ReadOnly = true, .Font = kEditFont, .AccessibleName = "答え 6"},
    {.Name = "eAnsHist7", .Kind = kEdit, .Left = 292, .Top = 204, .Width = 137, .Height = 24, .TabOrder = 16, .TabStop = false, .ReadOnly = true, .Font = kEditFont, .AccessibleName = "答え 7"},
    {.Name = "eAnsHist8", .Kind = kEdit, .Left = 292, .Top = 228, .Width = 137, .Height = 24, .TabOrder = 17, .TabStop = false, .ReadOnly = true, .Font = kEditFont, .AccessibleName = "答え 8"},
    {.Name = "eAnsHist9", .Kind = kEdit, .Left = 292, .Top = 252, .Width = 137, .Height = 24, .TabOrder = 18, .TabStop = false, .ReadOnly = true, .Font = kEditFont, .AccessibleName = "答え 9"},
    {.Name = "eAnsHist10", .Kind = kEdit, .Left = 292, .Top = 276, .Width = 137, .Height = 24, .TabOrder = 19, .TabStop = false, .ReadOnly = true, .Font = kEditFont, .AccessibleName = "答え 10"},
    {.Name = "Label1", .Kind = kLabel, .Left = 8, .Top = 64, .Width = 33, .Height = 13, .Caption = "１", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eSikiHist1"},
    {.Name = "Label2", .Kind = kLabel, .Left = 8, .Top = 88, .Width = 33, .Height = 13, .Caption = "２", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eSikiHist2"},
    {.Name = "Label3", .Kind = kLabel, .Left = 8, .Top = 112, .Width = 33, .Height = 13, .Caption = "３", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eSikiHist3"},
    {.Name = "Label4", .Kind = kLabel, .Left = 8, .Top = 136, .Width = 33, .Height = 13, .Caption = "４", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eSikiHist4"},
    {.Name = "Label5", .Kind = kLabel, .Left = 8, .Top = 160, .Width = 33, .Height = 13, .Caption = "５", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eSikiHist5"},
    {.Name = "Label6", .Kind = kLabel, .Left = 8, .Top = 184, .Width = 33, .Height = 13, .Caption = "６", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eSikiHist6"},
    {.Name = "Label7", .Kind = kLabel, .Left = 8, .Top = 208, .Width = 33, .Height = 13, .Caption = "７", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eSikiHist7"},
    {.Name = "Label8", .Kind = kLabel, .Left = 8, .Top = 232, .Width = 33, .Height = 13, .Caption = "８", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eSikiHist8"},
    {.Name = "Label9", .Kind = kLabel, .Left = 8, .Top = 256, .Width = 33, .Height = 13, .Caption = "９", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eSikiHist9"},
    {.Name = "Label10", .Kind = kLabel, .Left = 8, .Top = 280, .Width = 33, .Height = 13, .Caption = "１０", .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = kLabelFont, .FocusControl = "eSikiHist10"},
    {.Name = "bReCalc", .Kind = kButton, .Left = 56, .Top = 20, .Width = 75, .Height = 25, .Caption = "再計算", .TabOrder = 20, .OnClick = "bReCalcClick"},
    {.Name = "ckHexStat", .Kind = kCheckBox, .Left = 160, .Top = 24, .Width = 89, .Height = 17, .Caption = "１６進表示", .TabOrder = 21, .Checked = false, .Font = kCheckFont, .OnClick = "ckHexStatClick"},
};

const TMenuItemDesc kMenu[] = {
    {.Name = "iHyoji", .Parent = nullptr, .Caption = "表示"},
    {.Name = "iChangBox", .Parent = "iHyoji", .Caption = "変換ボックス", .OnClick = "iChangBoxClick"},
    {.Name = "iOption", .Parent = nullptr, .Caption = "オプション"},
    {.Name = "iSankak", .Parent = "iOption", .Caption = "三角関数"},
    {.Name = "iSankRagian", .Parent = "iSankak", .Caption = "ラジアン(0-2π)", .RadioItem = true, .OnClick = "iSankRagianClick"},
    {.Name = "iSankKakudo", .Parent = "iSankak", .Caption = "角度( 0-360 )", .Checked = true, .RadioItem = true, .OnClick = "iSankKakudoClick"},
};

const TFormDesc kForm{
    .Name = "HistForm",
    .Caption = "ポロメ Ver0.1",
    .Left = 270,
    .Top = 167,
    .ClientWidth = 450,
    .ClientHeight = 326,
    .Font = kFormFont,
    .MenuName = "MainMenu1",
    .Controls = kControls,
    .MenuItems = kMenu,
};

}  // namespace

const TFormDesc &HistFormDesc() { return kForm; }
