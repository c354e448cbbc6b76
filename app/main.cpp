// The porome program. It takes no command-line arguments: Qt is given the
// program's name only.
#include "app/Startup.h"

int main() { return RunPorome(); }
