// Form descriptions that the components cannot build, and names that
// name no component, fail with a clear message, and the form is not created.
#include <gtest/gtest.h>

#include "components/Application.h"
#include "components/Forms.h"
#include "expect_message.h"

// The form descriptions are laid out by hand, a control's fields on a line or two.
// clang-format off
namespace {

// A window whose description holds a control of a kind the layer lacks.
class TUnknownKindForm : public TForm {
public:
  explicit TUnknownKindForm(TComponent *Owner) : TForm(Owner) {
    static const TControlDesc<TUnknownKindForm> controls[] = {
        {.Name = "Label1", .Kind = kLabel, .Left = 0, .Top = 0, .Width = 10, .Height = 10},
        {.Name = "xDial", .Kind = static_cast<TControlKind>(99), .Left = 0, .Top = 0, .Width = 10,
         .Height = 10},
    };
    static const TFormDesc<TUnknownKindForm> desc{.Name = "UnknownKindForm", .Caption = "", .Left = 0, .Top = 0,
                                .ClientWidth = 10, .ClientHeight = 10, .Font = {}, .Controls = controls};
    LoadFromDesc(desc);
  }
};
TUnknownKindForm *UnknownKindForm = nullptr;

TEST(FormDescription, UnknownControlKindFailsWithItsNameAndKind) {
  ExpectThrowWithMessage<Exception>([] { Application->CreateForm(UnknownKindForm); },
                                    "コントロール 'xDial' の種類 99 は不明です");
  EXPECT_EQ(UnknownKindForm, nullptr);
  EXPECT_EQ(Application->FindComponent("UnknownKindForm"), nullptr);
}

// A window built from the description in Current.
class TNamedForm : public TForm {
public:
  TEdit *eText = nullptr;
  static const TFormDesc<TNamedForm> *Current;
  explicit TNamedForm(TComponent *Owner) : TForm(Owner) { LoadFromDesc(*Current); }
};
const TFormDesc<TNamedForm> *TNamedForm::Current = nullptr;
TNamedForm *NamedForm = nullptr;

// The names inside a description (a label's control, a menu item's parent)
// and the names looked up afterwards are checked.
TEST(FormDescription, NamesThatNameNoComponentFail) {
  static const TControlDesc<TNamedForm> misnamedLabel[] = {
      {.Name = "eText", .Kind = kEdit, .Left = 0, .Top = 0, .Width = 10, .Height = 10, .Field = &TNamedForm::eText},
      {.Name = "Label1", .Kind = kLabel, .Left = 0, .Top = 0, .Width = 10, .Height = 10, .FocusControl = "eTxet"},
  };
  static const TMenuItemDesc<TNamedForm> misnamedParent[] = {
      {.Name = "iFile", .Parent = nullptr, .Caption = "File"},
      {.Name = "iOpen", .Parent = "iFiel", .Caption = "Open"},
  };
  const struct {
    const char *name;
    TFormDesc<TNamedForm> desc;
    const char *message;
  } cases[] = {
      {"label's control", {.Name = "NamedForm", .Caption = "", .Left = 0, .Top = 0, .ClientWidth = 10,
                           .ClientHeight = 10, .Font = {}, .Controls = misnamedLabel},
       "部品 'eTxet' が見つかりません"},
      {"menu item's parent", {.Name = "NamedForm", .Caption = "", .Left = 0, .Top = 0, .ClientWidth = 10,
                              .ClientHeight = 10, .Font = {}, .MenuItems = misnamedParent},
       "メニュー項目 'iFiel' が見つかりません"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TNamedForm::Current = &c.desc;
    ExpectThrowWithMessage<Exception>([] { Application->CreateForm(NamedForm); }, c.message);
    EXPECT_EQ(NamedForm, nullptr);
    EXPECT_EQ(Application->FindComponent("NamedForm"), nullptr);
  }

  static const TControlDesc<TNamedForm> controls[] = {
      {.Name = "eText", .Kind = kEdit, .Left = 0, .Top = 0, .Width = 10, .Height = 10, .Field = &TNamedForm::eText},
  };
  static const TFormDesc<TNamedForm> desc{.Name = "NamedForm", .Caption = "", .Left = 0, .Top = 0,
                                          .ClientWidth = 10, .ClientHeight = 10, .Font = {}, .Controls = controls};
  TNamedForm::Current = &desc;
  Application->CreateForm(NamedForm);
  ASSERT_NE(NamedForm, nullptr);
  EXPECT_EQ(NamedForm->FindRequired<TEdit>("eText"), NamedForm->eText);
  ExpectThrowWithMessage<Exception>([] { NamedForm->FindRequired<TEdit>("eTxet"); }, "部品 'eTxet' が見つかりません");
  ExpectThrowWithMessage<Exception>([] { NamedForm->FindRequired<TLabel>("eText"); }, "部品 'eText' が見つかりません");
  delete NamedForm;
  NamedForm = nullptr;
}

// clang-format on
}  // namespace
