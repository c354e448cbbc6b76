// The conversion box's form description: a small fixed window that stays on
// top, without close button, with three labelled edits.
#include "forms/Chbox.h"
#include "forms/FormFonts.h"

namespace {

// In declaration order; the edits take the tab order decimal, hexadecimal,
// character. Each label names its edit, also for a screen reader.
// The form description is laid out by hand, a control's fields on a line or two.
// clang-format off
constexpr TControlDesc<TfmChangBox> ControlDescs[] = {
    {.Name = "e10sin", .Kind = kEdit, .Left = 64, .Top = 32, .Width = 121, .Height = 20, .TabOrder = 0,
     .Field = &TfmChangBox::e10sin, .OnKeyDown = &TfmChangBox::e10sinKeyDown,
     .OnKeyPress = &TfmChangBox::e10sinKeyPress},
    {.Name = "Label20", .Kind = kLabel, .Left = 8, .Top = 36, .Width = 49, .Height = 13, .Caption = "10進数",
     .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = FormFonts::Label,
     .Field = &TfmChangBox::Label20, .FocusControl = "e10sin"},
    {.Name = "Label1", .Kind = kLabel, .Left = 8, .Top = 76, .Width = 49, .Height = 13, .Caption = "16進数",
     .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = FormFonts::Label,
     .Field = &TfmChangBox::Label1, .FocusControl = "eHex"},
    {.Name = "eHex", .Kind = kEdit, .Left = 64, .Top = 72, .Width = 121, .Height = 20, .TabOrder = 1,
     .Field = &TfmChangBox::eHex, .OnKeyDown = &TfmChangBox::eHexKeyDown,
     .OnKeyPress = &TfmChangBox::eHexKeyPress},
    {.Name = "Label2", .Kind = kLabel, .Left = 8, .Top = 116, .Width = 49, .Height = 13, .Caption = "文字",
     .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false, .Font = FormFonts::Label,
     .Field = &TfmChangBox::Label2, .FocusControl = "eAsci"},
    {.Name = "eAsci", .Kind = kEdit, .Left = 64, .Top = 112, .Width = 41, .Height = 20, .TabOrder = 2,
     .Field = &TfmChangBox::eAsci, .OnKeyDown = &TfmChangBox::eAsciKeyDown,
     .OnKeyPress = &TfmChangBox::eAsciKeyPress},
};
static_assert(FieldsFitKinds(ControlDescs));

const TFormDesc<TfmChangBox> FormDesc{
    .Name = "fmChangBox",
    .Caption = "変換ボックス",
    .Left = 392,
    .Top = 350,
    .ClientWidth = 213,
    .ClientHeight = 149,
    .Font = FormFonts::Form,
    .BorderStyle = bsSingle,
    .BorderIcons = biMinimize | biMaximize,  // no system menu: no buttons at all
    .FormStyle = fsStayOnTop,
    .Controls = ControlDescs,
    .OnClose = &TfmChangBox::FormClose,
};

// clang-format on
}  // namespace

const TFormDesc<TfmChangBox> &ChangBoxFormDesc() { return FormDesc; }
