#include "foundation/CDatei.h"

#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/DateiLeseProtokoll.h"
#include "foundation/GanzeDatei.h"
#include "foundation/LeseRegel.h"
#include "foundation/Textumwandlung.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <locale>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool gleichOhneGrossKlein(const std::string & a, const std::string & b)
{
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The spellings of teil in the folder: the exact one first when it exists, then the entries that
// differ only in case, in byte order, so the choice does not depend on the file system's order.
std::vector<std::string> schreibweisen(const std::string & ordner, const std::string & teil)
{
  std::vector<std::string> treffer;
  std::error_code fehler;
  if (teil.empty() || teil == "." || teil == ".." || std::filesystem::exists(ordner + teil, fehler))
    treffer.push_back(teil);
  if (teil.empty() || teil == "." || teil == "..")
    return treffer;
  std::vector<std::string> andere;
  for (std::filesystem::directory_iterator it(ordner.empty() ? "." : ordner, fehler), ende; !fehler && it != ende;
       it.increment(fehler))
  {
    std::string name = it->path().filename().string();
    if (name != teil && gleichOhneGrossKlein(name, teil))
      andere.push_back(std::move(name));
  }
  std::sort(andere.begin(), andere.end());
  treffer.insert(treffer.end(), andere.begin(), andere.end());
  return treffer;
}

// Depth first, so that a folder existing in two spellings does not hide the file in the other one.
// Keeps the spelling that reaches deepest; the parts beyond it stay as written.
void sucheSchreibweise(const std::vector<std::string> & teile, std::size_t i, const std::string & ordner,
                       std::size_t & besteTiefe, std::string & bester)
{
  if (bester.empty() || i > besteTiefe)
  {
    besteTiefe = i;
    bester = ordner;
    for (std::size_t j = i; j < teile.size(); ++j)
      bester += teile[j] + (j + 1 < teile.size() ? "/" : "");
  }
  if (i == teile.size())
    return;
  for (const std::string & teil : schreibweisen(ordner, teile[i]))
  {
    sucheSchreibweise(teile, i + 1, ordner + teil + (i + 1 < teile.size() ? "/" : ""), besteTiefe, bester);
    if (besteTiefe == teile.size())
      return;
  }
}
} // namespace

CDatei::CDatei() { imbue(std::locale::classic()); }

CDatei::CDatei(const CDateiName & name) : CDatei() { open(name); }

namespace
{
// Ends the record's opening of the file open for reading (DateiLeseProtokoll.h). Whether the reader
// took bytes: the file's position, where it is still open; a file closed before counts as read.
void beendeOeffnung(CDatei & datei)
{
  if (!laeuftDateiLeseProtokoll())
    return;
  std::fstream & basis = datei;
  const std::streamoff stelle =
    basis.is_open() ? static_cast<std::streamoff>(basis.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in)) : -1;
  beendeDateiOeffnung(datei.rdbuf(), stelle != 0);
}
} // namespace

// The stream must not point at the bounded buffer while the base class goes away.
CDatei::~CDatei()
{
  beendeOeffnung(*this);
  std::ios::rdbuf(std::fstream::rdbuf());
}

void CDatei::setGrenzen(const SLeseGrenzen & grenzen)
{
  mGrenzen = grenzen;
  mLesePuffer.setGrenzen(grenzen);
}

void CDatei::open(const CDateiName & name)
{
  beendeOeffnung(*this);
  if (is_open())
    close();
  // Missing, a folder, a device or unreadable: the caller says what that means for it
  // (zustandsText tells which).
  if (!name.existiertDatei())
    return;
  oeffneLesend(name.getName());
}

void CDatei::oeffneLesend(const std::string & pfad)
{
  beendeOeffnung(*this);
  if (is_open())
    close();
  std::ios::rdbuf(std::fstream::rdbuf());
  int fehlerNummer = 0;
  const EZustand zustand = pruefe(pfad, &fehlerNummer);
  if (zustand != EZustand::Lesbar)
  {
    if (zustand != EZustand::Fehlt)
      CLog::fehler(zustandsText(pfad));
    setstate(std::ios::failbit);
    return;
  }
  oeffneDateiLesend(betriebssystemPfad(pfad));
}

void CDatei::oeffneDateiLesend(const std::string & pfad)
{
  std::error_code fehler;
  const std::uintmax_t groesse = std::filesystem::file_size(pfad, fehler);
  if (!fehler && groesse > mGrenzen.mMaxDatei)
  {
    CLog::fehler(dateiNameVonSystem(pfad) + " ist zu gross (" + std::to_string(groesse) + " Bytes, hoechstens " +
                 std::to_string(mGrenzen.mMaxDatei) + ") und wird nicht gelesen");
    setstate(std::ios::failbit);
    return;
  }
  std::fstream::open(pfad, std::ios::in);
  if (!is_open())
    return;
  mLesePuffer.beginne(std::fstream::rdbuf(), dateiNameVonSystem(pfad), mGrenzen);
  mLesePuffer.setPfad(pfad);
  std::ios::rdbuf(&mLesePuffer);
  merkeGeoeffneteDatei(pfad);
  beginneDateiOeffnung(&mLesePuffer, pfad);
}

void CDatei::openForWrite(const CDateiName & name)
{
  beendeOeffnung(*this);
  if (is_open())
    close();
  std::ios::rdbuf(std::fstream::rdbuf());
  const std::string pfad = betriebssystemPfad(name.getName());
  const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
  std::error_code fehler;
  if (!ordner.empty() && !std::filesystem::is_directory(ordner, fehler))
  {
    std::filesystem::create_directories(ordner, fehler);
    if (fehler)
    {
      // That is the cause: the open would only add that the folder is missing.
      CLog::fehler("Datei " + dateiNameVonSystem(pfad) + " kann nicht geschrieben werden, der Ordner " +
                   dateiNameVonSystem(ordner.string()) + " laesst sich nicht anlegen: " + systemFehlerText(fehler.value()));
      setstate(std::ios::failbit);
      return;
    }
  }
  errno = 0;
  std::fstream::open(pfad, std::ios::out | std::ios::trunc);
  if (!is_open())
    CLog::fehler("Datei " + dateiNameVonSystem(pfad) + " kann nicht zum Schreiben geoeffnet werden" +
                 (errno != 0 ? ": " + systemFehlerText(errno) : std::string()));
}

CDatei::EZustand CDatei::pruefe(const std::string & name, int * fehlerNummer)
{
  const std::string pfad = betriebssystemPfad(name);
  struct stat angaben = {};
  // stat follows links: what counts is what a link points at (a link to an endless device is refused).
  if (pfad.empty() || ::stat(pfad.c_str(), &angaben) != 0)
  {
    if (fehlerNummer)
      *fehlerNummer = errno;
    return (errno == ENOENT || errno == ENOTDIR || pfad.empty()) ? EZustand::Fehlt : EZustand::NichtLesbar;
  }
  if (S_ISDIR(angaben.st_mode))
    return EZustand::Verzeichnis;
  if (!S_ISREG(angaben.st_mode))
    return EZustand::KeineRegulaereDatei;
  std::FILE * datei = std::fopen(pfad.c_str(), "r");
  if (!datei)
  {
    if (fehlerNummer)
      *fehlerNummer = errno;
    return EZustand::NichtLesbar;
  }
  std::fclose(datei);
  return EZustand::Lesbar;
}

std::string CDatei::zustandsText(const std::string & name)
{
  int fehlerNummer = 0;
  const std::string anzeige = anzeigeName(name);
  switch (pruefe(name, &fehlerNummer))
  {
  case EZustand::Lesbar:
    return {};
  case EZustand::Fehlt:
    return anzeige + " fehlt";
  case EZustand::Verzeichnis:
    return anzeige + " ist ein Verzeichnis, keine Datei";
  case EZustand::KeineRegulaereDatei:
    return anzeige + " ist keine gewoehnliche Datei (Geraet, Pipe oder Socket) und wird nicht gelesen";
  case EZustand::NichtLesbar:
    return anzeige + " ist nicht lesbar: " + systemFehlerText(fehlerNummer);
  }
  return {};
}

std::string CDatei::anzeigeName(const std::string & name)
{
  const std::size_t erstes = name.find('%');
  const std::size_t zweites = erstes == std::string::npos ? std::string::npos : name.find('%', erstes + 1);
  if (zweites != std::string::npos)
    return name.substr(zweites + 1) + " (Ordner " + name.substr(erstes + 1, zweites - erstes - 1) +
           " unbekannt: das Pfadverzeichnis fehlt oder nennt ihn nicht)";
  return dateiNameVonSystem(betriebssystemPfad(name));
}

std::string CDatei::systemFehlerText(int fehlerNummer)
{
  switch (fehlerNummer)
  {
  case ENOENT:
    return "Datei oder Verzeichnis nicht vorhanden";
  case EACCES:
  case EPERM:
    return "Zugriff verweigert";
  case EISDIR:
    return "ist ein Verzeichnis";
  case ENOTDIR:
    return "ein Teil des Pfades ist kein Verzeichnis";
  case EROFS:
    return "Dateisystem nur lesbar";
  case ENOSPC:
    return "kein Platz mehr auf dem Datentraeger";
  case EDQUOT:
    return "Speicherkontingent erschoepft";
  case ENAMETOOLONG:
    return "Name zu lang";
  case EMFILE:
  case ENFILE:
    return "zu viele offene Dateien";
  case EIO:
    return "Ein-/Ausgabefehler";
  case ELOOP:
    return "zu viele Verweise hintereinander";
  case EEXIST:
    return "ist schon vorhanden";
  case ENOMEM:
    return "nicht genug Speicher";
  case EBUSY:
    return "ist belegt";
  default:
    return "Systemfehler " + std::to_string(fehlerNummer);
  }
}

std::string CDatei::findeSchreibweise(const std::string & name)
{
  std::error_code fehler;
  if (name.empty() || std::filesystem::exists(name, fehler))
    return name;
  const bool absolut = name[0] == '/';
  std::vector<std::string> teile;
  for (std::size_t anfang = absolut ? 1 : 0;;)
  {
    const std::size_t ende = name.find('/', anfang);
    teile.push_back(name.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
    if (ende == std::string::npos)
      break;
    anfang = ende + 1;
  }
  std::size_t tiefe = 0;
  std::string ergebnis;
  sucheSchreibweise(teile, 0, absolut ? "/" : "", tiefe, ergebnis);
  return ergebnis;
}

namespace
{
bool gibtEs(const std::string & pfad)
{
  std::error_code fehler;
  return std::filesystem::exists(std::filesystem::symlink_status(CDatei::findeSchreibweise(pfad), fehler));
}
} // namespace

std::string CDatei::betriebssystemPfad(const std::string & name)
{
  if (dateiNameNachSystem(name) == name)
    return findeSchreibweise(name);
  std::string pfad;
  for (std::size_t anfang = 0;;)
  {
    const std::size_t ende = name.find('/', anfang);
    const std::string teil = name.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    const std::string neu = dateiNameNachSystem(teil);
    // A new file gets the UTF-8 name; an old one found only under its raw bytes keeps them.
    pfad += (neu != teil && !gibtEs(pfad + neu) && gibtEs(pfad + teil)) ? teil : neu;
    if (ende == std::string::npos)
      break;
    pfad += '/';
    anfang = ende + 1;
  }
  return findeSchreibweise(pfad);
}

bool leseGanzeDatei(const std::string & pfad, std::size_t hoechstBytes, std::string & text, std::string * fehler,
                    std::string * grund)
{
  text.clear();
  const std::string echt = CDatei::betriebssystemPfad(pfad);
  // The sentence names the file and says what is wrong with it; the reason alone is the part after
  // the name, or the system's own words where the sentence puts it otherwise.
  auto scheitert = [&](const std::string & satz, const std::string & ursache) {
    if (fehler)
      *fehler = dateiNameVonSystem(echt) + " " + satz;
    if (grund)
      *grund = ursache;
    text.clear();
    return false;
  };
  // Opened without waiting (a pipe would block the open itself) and judged by what was opened, not
  // by the name, so a name swapped for a pipe between a look and the open changes nothing.
  const int datei = ::open(echt.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (datei < 0)
  {
    const int nummer = errno;
    const std::string ursache = CDatei::systemFehlerText(nummer);
    return scheitert(nummer == ENOENT ? "fehlt" : "ist nicht lesbar: " + ursache, ursache);
  }
  struct stat angaben = {};
  if (::fstat(datei, &angaben) != 0 || !S_ISREG(angaben.st_mode))
  {
    const bool verzeichnis = S_ISDIR(angaben.st_mode);
    ::close(datei);
    return verzeichnis ? scheitert("ist ein Verzeichnis, keine Datei", CDatei::systemFehlerText(EISDIR))
                       : scheitert("ist keine gewoehnliche Datei (Geraet, Pipe oder Socket) und wird nicht gelesen",
                                   "keine gewoehnliche Datei (Geraet, Pipe oder Socket)");
  }
  const std::string zuGross = "groesser als " + std::to_string(hoechstBytes) + " Bytes";
  if (static_cast<std::uint64_t>(angaben.st_size) > hoechstBytes)
  {
    ::close(datei);
    return scheitert("ist " + zuGross + " und wird nicht gelesen", zuGross);
  }
  text.reserve(static_cast<std::size_t>(angaben.st_size));
  char block[64 * 1024];
  for (;;)
  {
    const ssize_t gelesen = ::read(datei, block, sizeof(block));
    if (gelesen == 0)
      break;
    if (gelesen < 0)
    {
      if (errno == EINTR)
        continue;
      const int nummer = errno;
      ::close(datei);
      return scheitert("ist nicht lesbar: " + CDatei::systemFehlerText(nummer), CDatei::systemFehlerText(nummer));
    }
    // A file that grows while it is read is held to the same limit.
    if (text.size() + static_cast<std::size_t>(gelesen) > hoechstBytes)
    {
      ::close(datei);
      return scheitert("ist " + zuGross + " und wird nicht gelesen", zuGross);
    }
    text.append(block, static_cast<std::size_t>(gelesen));
  }
  ::close(datei);
  return true;
}
