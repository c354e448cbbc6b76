// The program's start-up sequence.
#include "app/Startup.h"

#include <memory>
#include <string>

#include "components/Application.h"
#include "core/NumText.h"
#include "forms/Chbox.h"
#include "forms/Rirekifm.h"

namespace {

// The first character of the locale's decimal symbol, "." when it has none
// (or when its first character is not a single byte).
char DecimalSeparatorOf(const std::string &symbol) {
  if (symbol.empty() || static_cast<unsigned char>(symbol[0]) >= 0x80) return '.';
  return symbol[0];
}

}  // namespace

int RunPorome() {
  std::unique_ptr<TApplication> application;
  if (Application == nullptr) application = std::make_unique<TApplication>();
  try {
    Application->Initialize();
    DecimalSeparator = DecimalSeparatorOf(Application->LocaleDecimalSymbol());
    Application->CreateForm(HistForm);
    Application->CreateForm(fmChangBox);
    Application->Run();
  } catch (const THistForm::TermsRefused &) {
    // Refused at the prompt: the half-built window is gone already (CreateForm
    // released it), nothing is shown, and the program ends with 0.
  } catch (...) {
    Application->HandleException(nullptr);
  }
  Application->Finalize();
  return 0;
}
