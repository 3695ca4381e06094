/*
 * Creates, lists, saves and restores advertisements by way of two registries, one for the
 * prototype of each class and one for the advertisements in play. The constructor decides which of
 * the two an object enters. A save game's entry names its class first; the prototype of that class
 * is cloned, the clone reads its own fields and is listed only once that succeeded. Prototypes
 * must therefore exist before a block is loaded, and the block must be loaded before references to
 * its advertisements are read.
 */
#include "simulation/buildings/AWerbung.h"

#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"

#include <istream>
#include <limits>
#include <ostream>
#include <vector>

AWerbung::AWerbung(const std::string & klassenName) : mKlassenName(klassenName) { registriere(); }

AWerbung::AWerbung(const std::string & klassenName, TWerbeArten art, std::uint32_t dauer, std::uint32_t start)
  : mKlassenName(klassenName), mDauer(dauer), mStart(start), mArt(art)
{
  registriere();
}

AWerbung::~AWerbung()
{
  // An object does not record which list it is in, if any, so it signs off from both. It passes
  // itself along with the key because its class name is also that of the prototype.
  alleWerbungen().deregistriere(mID.getText(), this);
  werbungsPrototypen().deregistriere(mKlassenName.getName(), this);
}

void AWerbung::registriere()
{
  // The first object of a class becomes the prototype and stays out of the other list, so it is
  // neither saved nor deleted with the advertisements in play. The second one is listed under its
  // identity.
  if (werbungsPrototypen().finde(mKlassenName.getName()) != nullptr)
    alleWerbungen().registriere(mID.getText(), this);
  else
    werbungsPrototypen().registriere(mKlassenName.getName(), this);
}

TRegistrierung<AWerbung> & AWerbung::werbungsPrototypen()
{
  // Made on first use, so a prototype constructed during static initialisation finds the registry
  // ready.
  static TRegistrierung<AWerbung> prototypen;
  return prototypen;
}

TRegistrierung<AWerbung> & AWerbung::alleWerbungen()
{
  static TRegistrierung<AWerbung> alle;
  return alle;
}

void AWerbung::speicher(std::ostream & aus) const
{
  // The class name leads because ladeWerbung needs it to choose the prototype; lade starts at the
  // identity.
  aus << mKlassenName.getName() << ' ' << mID.getText() << "  " << mDauer << ' ' << mStart << ' '
      << static_cast<int>(mArt) << ' ';
}

void AWerbung::lade(std::istream & ein)
{
  // Everything is read into local variables first, so a damaged entry leaves the object's fields
  // unchanged.
  std::string id;
  constexpr std::uint32_t ckGroesste = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t dauer = 0, start = 0;
  int art = 0;
  if (!(ein >> id) || !leseZahlImBereich(ein, dauer, 0u, ckGroesste, "Werbung " + id + ": die Dauer") ||
      !leseZahlImBereich(ein, start, 0u, ckGroesste, "Werbung " + id + ": der Startschritt") ||
      !leseZahlImBereich(ein, art, 0, static_cast<int>(WA_Werbetraeger), "Werbung " + id + ": die Art"))
    return;
  // Raises the counter past the number read, so new advertisements never take it.
  static_cast<CID &>(mID) = CID(CWerbungID::getTopper(), id);
  mDauer = dauer;
  mStart = start;
  mArt = static_cast<TWerbeArten>(art);
}

TAnsprueche<int> AWerbung::getAnsprueche() const
{
  TAnsprueche<int> ansprueche;
  // The special kinds 1 to 4 map to the indices 0 to 3: WA_Szene is 3, so its effect goes to index
  // 2. The kinds 0 and 5 fall outside and set nothing.
  if (mArt >= WA_Fitness && mArt <= WA_Familie)
    ansprueche.set(static_cast<int>(mArt) - WA_Fitness, getSpezielleWirkung());
  return ansprueche;
}

AWerbung * AWerbung::finde(const std::string & idText) { return alleWerbungen().finde(idText); }

void AWerbung::speicherAlleWerbungen(std::ostream & aus)
{
  aus << "{\n";
  for (const auto & [id, werbung] : alleWerbungen())
  {
    werbung->speicher(aus);
    aus << ' ';
  }
  aus << "\n}\n";
}

void AWerbung::loescheAlleWerbungen()
{
  // The destructor takes the object out of the registry, which would disturb a loop running over
  // it; hence the copy of the pointers.
  std::vector<AWerbung *> alle;
  for (const auto & eintrag : alleWerbungen())
    alle.push_back(eintrag.second);
  for (AWerbung * werbung : alle)
    delete werbung;
  alleWerbungen().clear();
}

AWerbung * AWerbung::ladeWerbung(std::istream & ein)
{
  std::string klasse;
  if (!(ein >> klasse))
    return nullptr;
  const AWerbung * prototyp = werbungsPrototypen().finde(klasse);
  if (prototyp == nullptr)
  {
    CLog::fehler("Werbung der unbekannten Klasse \"" + klasse + "\" abgelehnt");
    ein.setstate(std::ios::failbit);
    return nullptr;
  }
  AWerbung * werbung = prototyp->clone();
  werbung->lade(ein);
  if (!ein)
  {
    CLog::fehler("Werbung der Klasse " + klasse + " ist unvollstaendig");
    delete werbung;
    return nullptr;
  }
  // Listed only now, because until lade has run the clone still carries the prototype's identity.
  alleWerbungen().registriere(werbung->mID.getText(), werbung);
  return werbung;
}

bool AWerbung::ladeAlleWerbungen(std::istream & ein)
{
  loescheAlleWerbungen();
  char zeichen = 0;
  if (!(ein >> zeichen))
    return false;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return true;
    // The character already belongs to the class name, which ladeWerbung has to read whole.
    ein.putback(zeichen);
    if (ladeWerbung(ein) == nullptr)
      break;
  }
  // Reached after a damaged entry and also when the stream ends before the closing brace.
  CLog::fehler("Der Werbungsblock des Spielstands ist beschaedigt");
  return false;
}

std::ostream & operator<<(std::ostream & aus, const AWerbung * werbung)
{
  if (werbung == nullptr)
    return aus << "NULL ";
  return aus << werbung->getID().getText() << ' ';
}

std::istream & operator>>(std::istream & ein, AWerbung *& werbung)
{
  std::string id;
  if (!(ein >> id))
    return ein;
  werbung = nullptr;
  if (id == "NULL")
    return ein;
  werbung = AWerbung::finde(id);
  // The stream is not set to failed, so loading goes on with an empty reference.
  if (werbung == nullptr)
    CLog::fehler("Werbung " + id + " gibt es nicht; der Verweis bleibt leer");
  return ein;
}
