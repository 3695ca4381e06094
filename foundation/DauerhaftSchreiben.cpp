/*
 * Puts text on disk by way of a temporary file beside the target: check the target, write and
 * flush the temporary file, rename it, flush the folder. The halves can be called singly or
 * chained by the saving function, which also cleans up after a failure. Opening, writing,
 * flushing, closing and renaming go through one process-wide table of calls that can be exchanged;
 * the type checks and the final removal call the system directly.
 */
#include "foundation/DauerhaftSchreiben.h"

#include "foundation/CDatei.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The system's open is variadic and does not fit the table's three-argument pointer, hence this
// wrapper.
int systemOeffne(const char * pfad, int schalter, mode_t rechte) { return ::open(pfad, schalter, rechte); }

const SDauerhaftAufrufe cSystemAufrufe = {systemOeffne, ::write, ::fsync, ::close, std::rename};

const SDauerhaftAufrufe *& aufrufe()
{
  static const SDauerhaftAufrufe * aktuell = &cSystemAufrufe;
  return aktuell;
}

// Returns false in every case, so that a caller can report and leave in one statement.
bool scheitert(std::string * fehler, const std::string & was, int nummer)
{
  if (fehler)
    *fehler = was + " (" + CDatei::systemFehlerText(nummer) + ")";
  return false;
}

// What stands under a name, for a refusal.
std::string artText(mode_t modus)
{
  if (S_ISDIR(modus))
    return "ein Ordner";
  if (S_ISFIFO(modus))
    return "eine FIFO";
  if (S_ISCHR(modus) || S_ISBLK(modus))
    return "ein Geraet";
  if (S_ISLNK(modus))
    return "ein Verweis";
  if (S_ISSOCK(modus))
    return "ein Socket";
  return "keine Datei";
}

// Retries what a signal interrupted.
template <typename F> auto ohneUnterbrechung(F aufruf)
{
  // Closing does not go through here: on Linux the descriptor is already released when close
  // reports EINTR, and a second call could hit a number reused meanwhile.
  decltype(aufruf()) ergebnis;
  do
    ergebnis = aufruf();
  while (ergebnis < 0 && errno == EINTR);
  return ergebnis;
}
} // namespace

// Only the pointer is kept, so the table must outlive its use.
void setzeDauerhaftAufrufe(const SDauerhaftAufrufe * neu) { aufrufe() = neu ? neu : &cSystemAufrufe; }

bool istErsetzbaresZiel(const std::string & ziel, std::string * fehler)
{
  // lstat judges a link itself; stat would follow it and report the file behind it.
  struct stat art{};
  if (::lstat(ziel.c_str(), &art) != 0)
  {
    // ENOENT also comes when the folder is missing, which lets a save pass this check before its
    // folder is created.
    if (errno == ENOENT)
      return true;
    return scheitert(fehler, ziel + " laesst sich nicht pruefen", errno);
  }
  if (S_ISREG(art.st_mode))
    return true;
  if (fehler)
    *fehler = ziel + " ist keine gewoehnliche Datei (" + artText(art.st_mode) + ") und wird nicht ersetzt";
  return false;
}

bool schreibeDateiDauerhaft(const std::string & pfad, const std::string & text, std::string * fehler)
{
  const SDauerhaftAufrufe & a = *aufrufe();
  // Without O_NONBLOCK a FIFO without a reader holds the open for ever; without O_NOFOLLOW a link
  // planted under the name would be written through.
  const int datei = ohneUnterbrechung([&] {
    return a.oeffne(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
  });
  if (datei < 0)
    return scheitert(fehler, pfad + " laesst sich nicht zum Schreiben oeffnen", errno);
  // Checks what was really opened: a FIFO that has a reader opens even with O_NONBLOCK.
  struct stat art{};
  if (::fstat(datei, &art) != 0)
  {
    // Saved first, since closing may overwrite errno.
    const int nummer = errno;
    a.schliesse(datei);
    return scheitert(fehler, pfad + " laesst sich nicht pruefen", nummer);
  }
  if (!S_ISREG(art.st_mode))
  {
    a.schliesse(datei);
    if (fehler)
      *fehler = pfad + " ist keine gewoehnliche Datei (" + artText(art.st_mode) + ") und wird nicht beschrieben";
    return false;
  }
  std::size_t geschrieben = 0;
  // A write may take only part: of 10 bytes with 6 taken, the next round starts at offset 6 with 4
  // left. Empty text skips the loop but is still flushed.
  while (geschrieben < text.size())
  {
    const ssize_t stueck =
        ohneUnterbrechung([&] { return a.schreibe(datei, text.data() + geschrieben, text.size() - geschrieben); });
    if (stueck <= 0)
    {
      // A write of zero bytes sets no errno, so it is reported as a full disk instead of looping
      // for ever.
      const int nummer = stueck < 0 ? errno : ENOSPC;
      a.schliesse(datei);
      return scheitert(fehler, pfad + " laesst sich nicht schreiben", nummer);
    }
    geschrieben += static_cast<std::size_t>(stueck);
  }
  if (ohneUnterbrechung([&] { return a.synchronisiere(datei); }) != 0)
  {
    const int nummer = errno;
    a.schliesse(datei);
    return scheitert(fehler, pfad + " laesst sich nicht auf die Platte bringen", nummer);
  }
  // A failed close can report a write error that came late (network file systems).
  if (a.schliesse(datei) != 0 && errno != EINTR)
    return scheitert(fehler, pfad + " laesst sich nicht schliessen", errno);
  return true;
}

bool ersetzeDateiDauerhaft(const std::string & zwischen, const std::string & ziel, std::string * fehler)
{
  const SDauerhaftAufrufe & a = *aufrufe();
  if (!istErsetzbaresZiel(ziel, fehler))
    return false;
  if (a.benenneUm(zwischen.c_str(), ziel.c_str()) != 0)
    return scheitert(fehler, ziel + " laesst sich nicht ersetzen", errno);
  // A bare file name has no parent path; its folder is the working directory.
  std::filesystem::path ordner = std::filesystem::path(ziel).parent_path();
  if (ordner.empty())
    ordner = ".";
  const int datei = ohneUnterbrechung([&] { return a.oeffne(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
  if (datei < 0)
    return scheitert(fehler, "Ordner " + ordner.string() + " laesst sich nicht oeffnen", errno);
  const bool synchron = ohneUnterbrechung([&] { return a.synchronisiere(datei); }) == 0;
  const int nummer = errno;
  a.schliesse(datei);
  // The new file stands under its name; only its surviving a power cut is not certain.
  if (!synchron)
    return scheitert(fehler, "Ordner " + ordner.string() + " laesst sich nicht auf die Platte bringen", nummer);
  return true;
}

bool speichereDateiDauerhaft(const std::string & ziel, const std::string & text, std::string * fehler)
{
  if (!istErsetzbaresZiel(ziel, fehler))
    return false;
  // Not evaluated: if the folder is still missing, opening the temporary file fails and supplies
  // the message.
  std::error_code ordnerFehler;
  if (const auto ordner = std::filesystem::path(ziel).parent_path(); !ordner.empty())
    std::filesystem::create_directories(ordner, ordnerFehler);
  // In the same folder as the target, because a rename cannot cross file systems.
  const std::string zwischen = ziel + ".tmp";
  if (schreibeDateiDauerhaft(zwischen, text, fehler) && ersetzeDateiDauerhaft(zwischen, ziel, fehler))
    return true;
  // If the rename had already happened and only the folder flush failed, nothing is left under
  // this name to remove.
  entferneZwischenDatei(zwischen);
  return false;
}

void entferneZwischenDatei(const std::string & zwischen)
{
  struct stat art{};
  if (::lstat(zwischen.c_str(), &art) == 0 && S_ISREG(art.st_mode))
    ::unlink(zwischen.c_str());
}
