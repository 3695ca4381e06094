#include "app/CAbsturzMelder.h"

#include <array>
#include <csignal>
#include <cstring>
#include <string>

#include <X11/Xlib.h>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr std::array<int, 5> mcSignale{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int mcMaxRahmen = 64;

// Everything the handler needs is made beforehand: in the handler only async-signal-safe calls run
// (write, access, backtrace after its first call, raise).
int gDatei = -1;
char gAutosave[4096] = {};
bool gInstalliert = false;
std::array<struct sigaction, mcSignale.size()> gVorher{}; // given back by deinstalliere (a sanitizer's own)
stack_t gStapelVorher{};
XIOErrorHandler gAnzeigeVorher = nullptr;
// A stack overflow leaves no stack for the handler: it runs on its own.
alignas(16) char gSignalStapel[64 * 1024];

const char * signalName(int signal)
{
  switch (signal)
  {
  case SIGSEGV:
    return "SIGSEGV";
  case SIGBUS:
    return "SIGBUS";
  case SIGFPE:
    return "SIGFPE";
  case SIGILL:
    return "SIGILL";
  case SIGABRT:
    return "SIGABRT";
  }
  return "?";
}

void schreibeAlles(int ziel, const char * text, std::size_t laenge)
{
  while (ziel >= 0 && laenge > 0)
  {
    const ssize_t geschrieben = ::write(ziel, text, laenge);
    if (geschrieben <= 0)
      return;
    text += geschrieben;
    laenge -= static_cast<std::size_t>(geschrieben);
  }
}

void schreibeUeberall(const char * text)
{
  const std::size_t laenge = std::strlen(text);
  schreibeAlles(gDatei, text, laenge);
  schreibeAlles(STDERR_FILENO, text, laenge);
}

// The signal's number in decimal, without the formatting functions that are not safe here.
void zahlAlsText(int zahl, char (&text)[12])
{
  char umgekehrt[12];
  int n = 0;
  unsigned int rest = zahl < 0 ? 0u : static_cast<unsigned int>(zahl);
  do
  {
    umgekehrt[n++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest > 0 && n < 11);
  for (int i = 0; i < n; ++i)
    text[i] = umgekehrt[n - 1 - i];
  text[n] = '\0';
}

void nenneAutosave()
{
  if (gAutosave[0] != '\0' && ::access(gAutosave, F_OK) == 0)
  {
    schreibeUeberall("[Fehler] Der letzte automatisch gespeicherte Spielstand bleibt erhalten: ");
    schreibeUeberall(gAutosave);
    schreibeUeberall("\n");
  }
  else
    schreibeUeberall("[Fehler] Es gibt keinen automatisch gespeicherten Spielstand\n");
}

void wennAbsturz(int signal)
{
  char nummer[12];
  zahlAlsText(signal, nummer);
  schreibeUeberall("[Fehler] Feriant stuerzt ab: Signal ");
  schreibeUeberall(nummer);
  schreibeUeberall(" (");
  schreibeUeberall(signalName(signal));
  schreibeUeberall("). Aufrufkette:\n");
  void * rahmen[mcMaxRahmen];
  const int anzahl = ::backtrace(rahmen, mcMaxRahmen);
  if (gDatei >= 0)
    ::backtrace_symbols_fd(rahmen, anzahl, gDatei);
  ::backtrace_symbols_fd(rahmen, anzahl, STDERR_FILENO);
  nenneAutosave();
  // The handler was reset on entry (SA_RESETHAND): the signal now ends the program as it would have.
  std::raise(signal);
}

// The display went away under the running game (a logout, a crashed X server). The library's own
// answer is exit(), which tears down the program's objects in the order they were made, the running
// game after the lists it still points into: that ended in a crash. Nothing on a lost display can be
// shown or saved any more, so the program ends at once, as after a crash, but without one.
int wennAnzeigeWeg(Display *)
{
  schreibeUeberall("[Fehler] Die Verbindung zur Anzeige ist abgebrochen: Feriant endet\n");
  nenneAutosave();
  ::_exit(1);
}
} // namespace

void CAbsturzMelder::installiere(const std::filesystem::path & logDatei, const std::filesystem::path & autosave)
{
  deinstalliere();
  if (!logDatei.empty())
    gDatei = ::open(logDatei.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  const std::string autosaveText = autosave.string();
  if (autosaveText.size() < sizeof(gAutosave))
    std::memcpy(gAutosave, autosaveText.c_str(), autosaveText.size() + 1);
  // The first call loads the unwinder, which is not safe inside a handler.
  void * rahmen[1];
  ::backtrace(rahmen, 1);

  stack_t stapel{};
  stapel.ss_sp = gSignalStapel;
  stapel.ss_size = sizeof(gSignalStapel);
  ::sigaltstack(&stapel, &gStapelVorher);
  struct sigaction aktion
  {
  };
  aktion.sa_handler = wennAbsturz;
  sigemptyset(&aktion.sa_mask);
  aktion.sa_flags = SA_RESETHAND | SA_ONSTACK | SA_NODEFER;
  for (std::size_t i = 0; i < mcSignale.size(); ++i)
    ::sigaction(mcSignale[i], &aktion, &gVorher[i]);
  gAnzeigeVorher = ::XSetIOErrorHandler(wennAnzeigeWeg);
  gInstalliert = true;
}

void CAbsturzMelder::deinstalliere()
{
  if (gInstalliert)
  {
    for (std::size_t i = 0; i < mcSignale.size(); ++i)
      ::sigaction(mcSignale[i], &gVorher[i], nullptr);
    ::sigaltstack(&gStapelVorher, nullptr);
    ::XSetIOErrorHandler(gAnzeigeVorher);
  }
  gInstalliert = false;
  if (gDatei >= 0)
    ::close(gDatei);
  gDatei = -1;
  gAutosave[0] = '\0';
}
