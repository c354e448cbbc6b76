// The application object on its peer: the forms it owns and the one under
// construction, the message boxes' requests and their owners, the title.
#include "components/Application.h"

#include <cstdio>
#include <cwctype>
#include <locale>

#include "components/EditText.h"
#include "components/Forms.h"
#include "components/MessageButtons.h"
#include "components/Peers.h"
#include "components/WindowRules.h"

TApplication *Application = nullptr;

TApplication::TApplication() : TComponent(nullptr), peer_(WidgetSet().NewApplication(*this)) {
  if (Application == nullptr) Application = this;
}

TApplication::~TApplication() {
  Finalize();
  if (Application == this) Application = nullptr;
}

TApplicationPeer &TApplication::Peer() const { return *peer_; }

void TApplication::Initialize() { peer_->Initialize(); }
bool TApplication::Initialized() const { return peer_->Initialized(); }

void TApplication::BeginFormConstruction(void *memory) { constructing_ = memory; }

void TApplication::EndFormConstruction(TForm *form) {
  constructing_ = nullptr;
  peer_->FormConstructed(form);
  if (form != nullptr && mainForm_ == nullptr) mainForm_ = form;
}

void TApplication::Run() {
  if (mainForm_ != nullptr) mainForm_->Show();
  peer_->Run();
}

void TApplication::Finalize() {
  DestroyComponents();
  mainForm_ = nullptr;
  peer_->Finalize();
}

void TApplication::ProcessMessages() { peer_->ProcessMessages(); }

std::vector<TForm *> TApplication::Forms() const {
  std::vector<TForm *> forms;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto *form = dynamic_cast<TForm *>(Component(i))) forms.push_back(form);
  return forms;
}

// The form is the component whose whole object is the memory being
// constructed.
TForm *TApplication::FormUnderConstruction() const {
  if (constructing_ == nullptr) return nullptr;
  for (TForm *form : Forms())
    if (dynamic_cast<void *>(form) == constructing_) return form;
  return nullptr;
}

TForm *TApplication::TopmostForm() const {
  const std::vector<TForm *> forms = Forms();
  std::vector<TWindowState> states;
  states.reserve(forms.size());
  for (TForm *form : forms) {
    const TFormPeer &window = form->Peer();
    const bool visible = window.Visible();
    states.push_back({.Visible = visible,
                      .Minimised = visible && window.Minimised(),
                      .StaysOnTop = form->Style().FormStyle == fsStayOnTop,
                      .Active = visible && window.Active(),
                      .Main = form == mainForm_});
  }
  const std::size_t top = TopmostWindow(states);
  return top == NoWindow ? nullptr : forms[top];
}

int TApplication::ShowBox(TMessageBoxRequest &request) {
  struct Open {
    int &count;
    explicit Open(int &c) : count(c) { ++count; }
    ~Open() { --count; }
  } open(boxesOpen_);
  return peer_->MessageBox(request);
}

// A box that a form's constructor shows (the history window's terms of use)
// names that form as the one asking.
int TApplication::MessageBox(const std::string &Text, const std::string &Caption, int Flags) {
  TMessageBoxRequest request = DecodeMessageBox(Text, Caption, Flags);
  if (request.Owned) {
    request.Owner = TopmostForm();
    request.Asking = FormUnderConstruction();
  }
  return ShowBox(request);
}

// A message that does not end in "." or a character below it gets one:
// "0 による浮動小数点数除算" -> "0 による浮動小数点数除算.".
std::string TApplication::ExceptionText(const std::string &message) {
  std::string text = message;
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text += '.';
  return text;
}

namespace {

std::string BaseName(const std::string &path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A character in lower case, by Unicode's simple mapping as the C library
// of C.UTF-8 knows it (whatever the user's locale), else by the C library's
// current locale.
char32_t LowerCase(char32_t cp) {
  static const std::locale *utf8 = []() -> const std::locale * {
    try {
      return new std::locale("C.UTF-8");
    } catch (const std::exception &) {
      return nullptr;
    }
  }();
  if (cp > 0x10FFFF || sizeof(wchar_t) < 4)
    return cp < 0x80 && cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
  const auto w = static_cast<wchar_t>(cp);
  return static_cast<char32_t>(utf8 != nullptr ? std::tolower(w, *utf8)
                                               : std::towlower(static_cast<wint_t>(w)));
}

}  // namespace

// The name up to its first dot, first character as it is, the rest in
// lower case.
std::string TApplication::TitleFromFileName(const std::string &fileName) {
  const std::string base = BaseName(fileName);
  const std::u32string name = CodePoints(base.substr(0, base.find('.')));
  std::string title;
  for (std::size_t i = 0; i < name.size(); ++i)
    AppendUtf8(i == 0 ? name[i] : LowerCase(name[i]), title);
  return title;
}

std::string TApplication::ExeName() const { return peer_->ExeName(); }

std::string TApplication::Title() const { return TitleFromFileName(ExeName()); }

std::string TApplication::LocaleDecimalSymbol() const { return peer_->LocaleDecimalSymbol(); }

// Without an application object there is no box to show: the report goes
// to standard error.
void ShowMathReportBox(const char *report) {
  const std::string text = report != nullptr ? report : "";
  if (Application == nullptr) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  TMessageBoxRequest request =
      DecodeMessageBox(text, BaseName(Application->ExeName()),
                       MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
  Application->ShowBox(request);
}
