/*
 * Runs the countdown of a demolition and keeps the sites findable by identifier. Construction
 * hooks a site to the simulation clock, if there is one, and enters it in a static registry that
 * lookup, saving and the bulk deletions share; the destructor undoes both. A site that has been
 * given up and has no time left goes through the building factory, or deletes itself when there is
 * none. Loading creates empty sites first and lets the stream operator fill them, which also swaps
 * their registry key.
 */
#include "simulation/map/CAbrissstelle.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/AGebaeudeFabrikKlient.h"
#include "simulation/core/CSpielstandVerweise.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

CAbrissstelle::CAbrissstelle(IGebaeude & gebaeude, const CBauFlaecheSpieler &, const CGebaeudeTyp & typ)
  : mpGebaeude(&gebaeude), mpGebaeudeTyp(&typ)
{
  meldeAn();
}

// Registered at once under a fresh identifier, which operator>> replaces when it reads a record.
CAbrissstelle::CAbrissstelle() : mpGebaeude(nullptr), mpGebaeudeTyp(nullptr) { meldeAn(); }

void CAbrissstelle::meldeAn()
{
  if (existiertTaktManager())
  {
    mpTaktBehandler = std::make_unique<CEreignisBehandler0<CAbrissstelle>>(this, &CAbrissstelle::wennTakt);
    anmeldenAnTakt(mpTaktBehandler.get(), 1, 0);
  }
  alleAbrissstellen().registriere(mID.getText(), this);
}

CAbrissstelle::~CAbrissstelle()
{
  // The clock can be gone before the site is, so its existence is checked again here.
  if (mpTaktBehandler && existiertTaktManager())
    abmeldenVonTakt(mpTaktBehandler.get(), 1);
  alleAbrissstellen().deregistriere(mID.getText(), this);
}

void CAbrissstelle::wennTakt()
{
  if (mVerbleibendeZeit > 0)
    --mVerbleibendeZeit;
  // With 1 left and the flag set, this tick counts to 0 and removes the site; without the flag the
  // count rests at 0. Touch no member after the call, since the object may be deleted.
  if (mVerlassen && mVerbleibendeZeit <= 0)
    entferneDichSelbst();
}

void CAbrissstelle::setVerlassen()
{
  mVerlassen = true;
  // May delete the site at once, so the caller must not use it afterwards.
  if (mVerbleibendeZeit <= 0)
    entferneDichSelbst();
}

// The clock lets a handler unregister itself and its owner go while it is being called.
void CAbrissstelle::entferneDichSelbst()
{
  if (AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
    AGebaeudeFabrikKlient::getGebaeudeFabrik().recycleAbrissstelle(*this);
  else
    delete this;
}

void CAbrissstelle::speicherAlleAbrissstellen(std::ostream & aus)
{
  aus << "Abrissstellen {" << '\n';
  for (const auto & [id, stelle] : alleAbrissstellen())
  {
    aus << *stelle;
    speicher(aus, stelle->mVerlassen);
  }
  aus << "}" << '\n';
}

bool CAbrissstelle::ladeAlleAbrissstellen(std::istream & ein)
{
  ein >> std::ws;
  // Only peeked at, so that a different block stays unread for the next reader; the end of the
  // input also counts as no block.
  if (ein.peek() != 'A')
    return true;
  std::string kopf;
  char zeichen = 0;
  if (!(ein >> kopf >> zeichen) || kopf != "Abrissstellen" || zeichen != '{')
  {
    CLog::fehler("Abrissstellen: der Block ist kaputt");
    return false;
  }
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return true;
    ein.putback(zeichen);
    const std::int64_t anfang = CSpielstandVerweise::stelle(ein);
    // No pointer is kept here: the constructor's registry entry holds on to the site, and the
    // delete on failure takes that entry out again.
    auto * stelle = new CAbrissstelle();
    bool verlassen = false;
    ein >> *stelle;
    CSpielstandVerweise::merkeDefinition(ein, CSpielstandVerweise::EDefinition::Abrissstelle,
                                         stelle->getObjektID().getText(), anfang);
    lade(ein, verlassen);
    if (!ein || stelle->mpGebaeude == nullptr || stelle->mpGebaeudeTyp == nullptr)
    {
      CLog::fehler("Abrissstellen: eine Abrissstelle ist unlesbar, der Block endet hier");
      delete stelle;
      return false;
    }
    // Set directly, because setVerlassen would remove a site with 0 ticks left in the middle of
    // loading; wennTakt does that on the next tick.
    stelle->mVerlassen = verlassen;
  }
  CLog::fehler("Abrissstellen: die Eingabe endet vor der schliessenden Klammer");
  return false;
}

void CAbrissstelle::loescheAbrissstelleDesGebaeudes(const IGebaeude & gebaeude)
{
  // Collected first, because each delete takes an entry out of the registry that the loop is
  // walking.
  std::vector<CAbrissstelle *> beendet;
  for (const auto & [id, stelle] : alleAbrissstellen())
    if (stelle->mpGebaeude == &gebaeude)
      beendet.push_back(stelle);
  for (CAbrissstelle * stelle : beendet)
  {
    CLog::info("Abrissstelle " + stelle->mID.getText() + " endet mit ihrem Platzhalter");
    delete stelle;
  }
}

void CAbrissstelle::loescheAlleAbrissstellen()
{
  // Each destructor removes its own entry, so begin() has to be fetched afresh and the loop comes
  // to an end.
  while (!alleAbrissstellen().empty())
    delete alleAbrissstellen().begin()->second;
}

TRegistrierung<CAbrissstelle> & CAbrissstelle::alleAbrissstellen()
{
  static TRegistrierung<CAbrissstelle> registrierung;
  return registrierung;
}

CAbrissstelle * CAbrissstelle::getAbrissstelle(const CID & id) { return alleAbrissstellen().finde(id.getText()); }

std::ostream & operator<<(std::ostream & aus, const CAbrissstelle & abrissstelle)
{
  return aus << abrissstelle.mID.getText() << ' ' << static_cast<const IGebaeude *>(abrissstelle.mpGebaeude) << ' '
             << abrissstelle.mpGebaeudeTyp << ' ' << abrissstelle.mVerbleibendeZeit << ' ';
}

std::istream & operator>>(std::istream & ein, CAbrissstelle & abrissstelle)
{
  const CAbrissstelleID id(ein);
  // Read into locals first, so that a refused record leaves the site unchanged; the time must lie
  // between 0 and 32.
  const IGebaeude * gebaeude = nullptr;
  const CGebaeudeTyp * typ = nullptr;
  std::int32_t zeit = 0;
  if (!leseGebaeudeVerweis(ein, gebaeude, EVerweisOhneZiel::Ablehnen) || !(ein >> typ) ||
      !leseZahlImBereich(ein, zeit, 0, CAbrissstelle::mcAbrissZeit,
                         "Abrissstelle " + id.getText() + ": die verbleibende Zeit"))
    return ein;
  if (gebaeude == nullptr)
  {
    CLog::fehler("Abrissstelle " + id.getText() + " ohne Gebaeude gelesen");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  // Keep the registry entry in step with the identifier the site now carries.
  CAbrissstelle::alleAbrissstellen().deregistriere(abrissstelle.mID.getText(), &abrissstelle);
  // The old entry must be gone before this assignment: afterwards its key is lost, and it would
  // still point to the site after its deletion.
  abrissstelle.mID = id;
  CAbrissstelle::alleAbrissstellen().registriere(abrissstelle.mID.getText(), &abrissstelle);
  abrissstelle.mpGebaeude = const_cast<IGebaeude *>(gebaeude);
  abrissstelle.mpGebaeudeTyp = typ;
  abrissstelle.mVerbleibendeZeit = zeit;
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CAbrissstelle * abrissstelle)
{
  if (abrissstelle == nullptr)
    return aus << "#0 ";
  return aus << abrissstelle->getObjektID();
}

std::istream & operator>>(std::istream & ein, CAbrissstelle *& abrissstelle)
{
  return CSpielstandVerweise::lese(ein, CSpielstandVerweise::EArt::Abrissstelle, abrissstelle);
}
