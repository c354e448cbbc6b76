// Form descriptions that the platform layer cannot build fail with a clear
// message, and the form is not created.
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "tests/expect_message.h"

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

}  // namespace
