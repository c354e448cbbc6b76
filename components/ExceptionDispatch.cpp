// How the application object shows an exception that escaped a handler; it
// needs no toolkit (the box itself is the back-end's).
#include <cfenv>
#include <exception>

#include "components/Application.h"

// An exception that escaped a handler: EAbort silently, the program's own
// exceptions by their message, anything else by what it says, in the error
// box. The floating-point flags that the fault left are cleared.
void TApplication::HandleException(TObject *) {
  if (!std::current_exception()) return;
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    throw;
  } catch (const EAbort &) {
  } catch (const Exception &e) {
    ShowException(e);
  } catch (const std::exception &e) {
    MessageBox(e.what(), Title(), MB_OK | MB_ICONERROR);
  } catch (...) {
    MessageBox("不明な例外が発生しました", Title(), MB_OK | MB_ICONERROR);
  }
}

void TApplication::ShowException(const Exception &E) {
  MessageBox(ExceptionText(E.Message()), Title(), MB_OK | MB_ICONERROR);
}
