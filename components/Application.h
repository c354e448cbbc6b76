// The application object, message boxes and the display of exceptions.
//
// How to use:
//     TApplication application;              // Application points to it
//     Application->Initialize();
//     Application->CreateForm(HistForm);     // THistForm *HistForm;
//     Application->CreateForm(fmChangBox);
//     Application->Run();                    // until the main window closes
//     Application->Finalize();               // releases the windows
// The application object lives as long as the program wants it to: the
// first one constructed becomes Application, and its destructor releases
// what Finalize releases and sets Application back to nullptr.
// CreateForm stores the new window's address in the pointer before the
// constructor runs (so the pointer is valid inside it) and resets it to
// nullptr when the constructor throws. The first form created is the main
// window. The application object owns every form.
//
// MessageBox shows a real modal dialog; while it is open no handler of the
// program runs. Its flags are the MB_ values below, its results the id:: values.
//
// Every handler that the layer calls runs inside try/catch and hands an
// escaping exception to HandleException, which shows it (ShowException)
// and returns; the program then goes on.
#pragma once

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "components/Controls.h"
#include "core/Exceptions.h"

// <windows.h> defines MessageBox (as MessageBoxA or MessageBoxW) and the MB_
// flags as macros. These names stay, so a file that includes <windows.h>
// first has those macros undone here, for the rest of the file: MessageBox
// names TApplication::MessageBox there as everywhere, and each MB_ name is
// the constant below, with the macro's value (Win32's function remains as
// MessageBoxW). Left alone, the macro would make the member MessageBoxA in
// such a file, declared and called so, while the back-end defines
// MessageBox: it would compile and then not link. A push_macro/pop_macro
// pair would bring the macros back before the includer's own code, with the
// same effect. A file that needs <windows.h> includes it before this
// header. The results and the virtual keys (id:: here, vk:: in Controls.h)
// have names that are no macros.
#undef MessageBox
#undef MB_OK
#undef MB_OKCANCEL
#undef MB_ABORTRETRYIGNORE
#undef MB_YESNOCANCEL
#undef MB_YESNO
#undef MB_RETRYCANCEL
#undef MB_ICONERROR
#undef MB_ICONQUESTION
#undef MB_ICONWARNING
#undef MB_ICONINFORMATION
#undef MB_DEFBUTTON1
#undef MB_DEFBUTTON2
#undef MB_DEFBUTTON3
#undef MB_TASKMODAL
#undef MB_SETFOREGROUND
#undef MB_TOPMOST

// Buttons.
inline constexpr int MB_OK = 0x0;
inline constexpr int MB_OKCANCEL = 0x1;
inline constexpr int MB_ABORTRETRYIGNORE = 0x2;
inline constexpr int MB_YESNOCANCEL = 0x3;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_RETRYCANCEL = 0x5;
// Icons.
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
// Default button (the first one when none is given).
inline constexpr int MB_DEFBUTTON1 = 0x000;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;
// Modality and placement.
inline constexpr int MB_TASKMODAL = 0x2000;
inline constexpr int MB_SETFOREGROUND = 0x10000;
inline constexpr int MB_TOPMOST = 0x40000;

// Results: the button chosen (the values of <windows.h>'s IDOK ... IDNO).
namespace id {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace id

class TForm;
class TApplicationPeer;
struct TMessageBoxRequest;

class TApplication : public TComponent {
public:
  TApplication();
  ~TApplication() override;

  // Starts the toolkit of the back-end that the program links (qt/: the Qt
  // application, given only the program's name, with Qt's own texts in
  // Japanese and the program's icon). When no display can be opened,
  // prints one line on standard error and ends the process with status 1.
  // Call once, before any form is created.
  void Initialize();
  bool Initialized() const;

  template <class F>
  void CreateForm(F *&reference) {
    void *memory = ::operator new(sizeof(F));
    reference = static_cast<F *>(memory);
    BeginFormConstruction(memory);
    F *form;
    try {
      form = ::new (memory) F(this);
    } catch (...) {
      reference = nullptr;
      EndFormConstruction(nullptr);
      ::operator delete(memory);
      throw;
    }
    EndFormConstruction(form);
  }

  TForm *MainForm() const { return mainForm_; }

  // Shows the main window and runs the message loop until it is closed.
  void Run();
  // Releases every form and the toolkit (also done by the destructor).
  // Call last.
  void Finalize();
  // Handles pending events (for tests and long operations).
  void ProcessMessages();

  // A modal message box; returns id::Ok, id::Yes, id::No, ...
  int MessageBox(const std::string &Text, const std::string &Caption, int Flags);

  // Call from inside a catch block: shows the exception being handled.
  // EAbort is dropped silently; other Exception objects go to ShowException;
  // anything else gets a generic error box.
  void HandleException(TObject *Sender);
  // Shows the message (a "." appended when its last byte sorts after ".")
  // in an error box captioned with the application title.
  void ShowException(const Exception &E);
  // The text ShowException shows for a message.
  static std::string ExceptionText(const std::string &message);

  // The running executable's file name without folder and extension, first
  // character as is and the rest in lower case: "ABC.EXE" gives "Abc",
  // "porome" stays "porome".
  std::string Title() const;
  // The running executable's full path and file name (with extension).
  std::string ExeName() const;
  static std::string TitleFromFileName(const std::string &fileName);

  // The decimal symbol of the user's locale (UTF-8; may be empty).
  std::string LocaleDecimalSymbol() const;

  // For the back-end (components/Peers.h): the application's peer; the
  // forms in creation order (the main window first); the form that owns a
  // new message box (TopmostWindow, components/WindowRules.h, over the
  // forms' windows; nullptr when none is on the screen).
  TApplicationPeer &Peer() const;
  std::vector<TForm *> Forms() const;
  TForm *TopmostForm() const;

private:
  friend class TForm;  // a destroyed main window stops being the main window
  friend void ShowMathReportBox(const char *report);
  void BeginFormConstruction(void *memory);
  void EndFormConstruction(TForm *form);
  // The form whose constructor runs now, else nullptr.
  TForm *FormUnderConstruction() const;
  int ShowBox(TMessageBoxRequest &request);

  std::unique_ptr<TApplicationPeer> peer_;  // the toolkit's side
  void *constructing_ = nullptr;            // memory of a form whose constructor runs
  int boxesOpen_ = 0;
  TForm *mainForm_ = nullptr;
};

// The application object while one exists, else nullptr.
extern TApplication *Application;

// The report box of the mathematics functions: no owner window, the running
// executable's file name (with extension) as caption, the error icon, one OK
// button, brought to the front, modal. Returns when the user closes it.
void ShowMathReportBox(const char *report);
