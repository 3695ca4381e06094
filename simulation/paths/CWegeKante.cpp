#include "simulation/paths/CWegeKante.h"

#include "foundation/CHelfer.h"
#include "foundation/CID.h"
#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/IMobilFabrik.h"
#include "simulation/paths/CWegeKnoten.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>

CWegeKante::CWegeKante(CWegeKnoten & quelle, CWegeKnoten & ziel)
{
  setQuellKnoten(quelle);
  setZielKnoten(ziel);
  meldeAn();
}

CWegeKante::CWegeKante(std::istream & ein)
{
  ein >> *this;
  // A half-read edge has no ends: no reference (a mobile's wait edge, a cross edge) may reach it
  // and take it for a whole one while the refused game is taken down.
  if (ein)
    meldeAn();
}

CWegeKante::~CWegeKante()
{
  meldeAb();
}

void CWegeKante::meldeAn()
{
  mNummer = mKantenID.getWert();
  mListenPlatz = alleKanten().insert(alleKanten().end(), this);
  kantenNachID().emplace(getObjektID(), this);
  mAngemeldet = true;
  CKantenReferenz::binde(getObjektID(), this);
}

void CWegeKante::meldeAb()
{
  if (!mAngemeldet)
    return;
  mAngemeldet = false;
  auto bereich = kantenNachID().equal_range(getObjektID());
  for (auto it = bereich.first; it != bereich.second; ++it)
    if (it->second == this)
    {
      kantenNachID().erase(it);
      break;
    }
  CKantenReferenz::binde(getObjektID(), nullptr);
  alleKanten().erase(mListenPlatz);
}

std::list<CWegeKante *> & CWegeKante::alleKanten()
{
  static std::list<CWegeKante *> alle;
  return alle;
}

std::multimap<std::string, CWegeKante *> & CWegeKante::kantenNachID()
{
  static std::multimap<std::string, CWegeKante *> index;
  return index;
}

CWegeKante * CWegeKante::getKante(const CWegeKanteID & id) { return getObjekt(id.getText()); }

CWegeKante * CWegeKante::getObjekt(const std::string & id)
{
  auto it = kantenNachID().find(id);
  return it == kantenNachID().end() ? nullptr : it->second;
}

void CWegeKante::setSchiene(CSchiene & schiene)
{
  mpSchiene = &schiene;
  // A rail keeps its rail type for life.
  mSchienenLaenge = schiene.hatSchienenTyp() ? schiene.getLaenge() : 0;
  markiereQuelleVeraltet();
}

void CWegeKante::entferneSchiene()
{
  mpSchiene = nullptr;
  markiereQuelleVeraltet();
}

void CWegeKante::vergissVerknuepfungen()
{
  mpQuelle = nullptr;
  mpZiel = nullptr;
  mpSchiene = nullptr;
  mSchienenLaenge = 0;
  mMobile.clear();
  mQuerKanten.clear();
}

void CWegeKante::markiereQuelleVeraltet()
{
  if (mpQuelle != nullptr)
    mpQuelle->markiereAusgaengeVeraltet();
}

int CWegeKante::getLaenge() const
{
  if (mpSchiene != nullptr)
    return mSchienenLaenge;
  // An edge read with an end that names no node has no length to measure.
  if (mpQuelle == nullptr || mpZiel == nullptr)
    return 0;
  const float abstandQAD = mpQuelle->getAbsolutePixelKoordinate().AbstandQAD(mpZiel->getAbsolutePixelKoordinate());
  return static_cast<int>(std::sqrt(abstandQAD));
}

void CWegeKante::wirdBetretenVonMobil(CMobil & mobil) { mMobile.push_back(&mobil); }

void CWegeKante::setQuellKnoten(CWegeKnoten & quelle)
{
  if (mpQuelle != nullptr)
    mpQuelle->entferneWegfuehrend(*this);
  mpQuelle = &quelle;
  quelle.fuegeZuWegfuehrend(*this);
}

void CWegeKante::setZielKnoten(CWegeKnoten & ziel)
{
  if (mpZiel != nullptr)
    mpZiel->entferneHinfuehrend(*this);
  mpZiel = &ziel;
  ziel.fuegeZuHinfuehrend(*this);
  markiereQuelleVeraltet();
}

void CWegeKante::wirdVerlassenVonMobil(CMobil & mobil) { std::erase(mMobile, &mobil); }

bool CWegeKante::istAufKante(const CMobil & mobil) const
{
  return std::find(mMobile.begin(), mMobile.end(), &mobil) != mMobile.end();
}

void CWegeKante::pop_frontMobil()
{
  if (!mMobile.empty())
    mMobile.erase(mMobile.begin());
}

void CWegeKante::recycleAlleMobile()
{
  while (!mMobile.empty())
  {
    CMobil * mobil = mMobile.front();
    const std::size_t vorher = mMobile.size();
    mobil->getMobilFabrik().recycle(*mobil);
    // A factory that kept the mobile alive would leave it queued: take it off so the loop ends.
    if (mMobile.size() == vorher && !mMobile.empty() && mMobile.front() == mobil)
      pop_frontMobil();
  }
}

void CWegeKante::setzeMobileAufNaechsteKante()
{
  if (!hatEnden() || !mpZiel->hatWegfuehrendeKante())
    return;
  CWegeKante * naechste = mpZiel->getZufaelligeWegfuehrendeKanteAufAndereKoordinate();
  if (naechste == nullptr || naechste == this)
    return;
  const bool schleife = mpQuelle == mpZiel;
  // Each turn takes the front mobile off this edge; the bound keeps a mobile that stays from
  // holding the loop.
  const std::size_t runden = mMobile.size() + 1;
  for (std::size_t i = 0; i < runden && !mMobile.empty(); ++i)
  {
    CMobil * mobil = mMobile.front();
    if (schleife)
    {
      mobil->wartenBeenden(*naechste);
      mobil->wartenBeginnen();
    }
    else
      mobil->geheAuf(*naechste);
  }
}

bool CWegeKante::existiertAlsQuerKante(const CWegeKante & kante) const
{
  for (const CKantenReferenz & referenz : mQuerKanten)
    if (referenz.get() == &kante)
      return true;
  return false;
}

void CWegeKante::fuegeQuerKanteHinzu(CWegeKante & kante)
{
  if (existiertAlsQuerKante(kante))
    return;
  mQuerKanten.emplace_back();
  mQuerKanten.back() = &kante;
}

void CWegeKante::fuegeQuerKantenHinzu(const std::list<CWegeKante *> & kanten)
{
  for (CWegeKante * kante : kanten)
    fuegeQuerKanteHinzu(*kante);
}

bool CWegeKante::istQuerkantenFrei() const
{
  for (const CKantenReferenz & referenz : mQuerKanten)
    if (referenz.get() != nullptr && !referenz->istFrei())
      return false;
  return true;
}

void CWegeKante::entferneQuerKante(const CWegeKante & kante)
{
  mQuerKanten.remove_if([&kante](const CKantenReferenz & referenz) {
    return referenz.getID() == kante.getObjektID() && referenz.get() == &kante;
  });
}

void CWegeKante::entferneDichVonQuerKanten()
{
  for (CKantenReferenz & referenz : mQuerKanten)
    if (referenz.get() != nullptr)
      referenz->entferneQuerKante(*this);
}

bool CWegeKante::hatGebaeude() const
{
  return (mpQuelle != nullptr && mpQuelle->hatGebaeude()) || (mpZiel != nullptr && mpZiel->hatGebaeude());
}

IGebaeude & CWegeKante::getGebaeude() const
{
  return mpQuelle->hatGebaeude() ? *mpQuelle->getGebaeude() : *mpZiel->getGebaeude();
}

bool CWegeKante::operator==(const CWegeKante & andere) const
{
  return mpQuelle == andere.mpQuelle && mpZiel == andere.mpZiel && getLaenge() == andere.getLaenge() &&
         mpSchiene == andere.mpSchiene;
}

std::ostream & operator<<(std::ostream & aus, const CWegeKante & kante)
{
  aus << 'v' << kante.getObjektID();
  aus << " (" << static_cast<const CWegeKnoten *>(kante.mpQuelle);
  aus << " -> " << static_cast<const CWegeKnoten *>(kante.mpZiel);
  aus << ' ' << static_cast<const CSchiene *>(kante.mpSchiene);
  aus << " {";
  for (const CMobil * mobil : kante.mMobile)
    aus << mobil << ' ';
  aus << "}\n";
  aus << " { ";
  for (const CKantenReferenz & referenz : kante.mQuerKanten)
    aus << referenz << ' ';
  aus << " }";
  aus << ' ';
  speicher(aus, kante.mIstGeflutet);
  aus << " )";
  return aus;
}

std::istream & operator>>(std::istream & ein, CWegeKante & kante)
{
  const std::int64_t anfang = CSpielstandVerweise::stelle(ein);
  char zeichen = 0;
  if (!(ein >> zeichen))
    return ein;
  ein >> kante.mKantenID;
  CSpielstandVerweise::merkeDefinition(ein, CSpielstandVerweise::EDefinition::Wegekante, kante.getObjektID(), anfang);
  ein >> zeichen;
  CWegeKnoten * quelle = nullptr;
  CWegeKnoten * ziel = nullptr;
  ein >> quelle;
  ein >> zeichen >> zeichen;
  ein >> ziel;
  const CSchiene * schiene = nullptr;
  ein >> schiene;
  leseMobilListe(ein, kante.mMobile);
  // A mobile is on the edge its own reference names. One listed here that names another would not
  // take itself off this edge when it goes, and the edge would hand the freed object to a factory
  // later: it is not taken on, and the text is refused.
  const auto fremd = [&kante](const CMobil * mobil) { return mobil->getWegeKantenName() != kante.getObjektID(); };
  if (const auto erster = std::find_if(kante.mMobile.begin(), kante.mMobile.end(), fremd); erster != kante.mMobile.end())
  {
    const std::string grund = "Wegekante " + kante.getObjektID() + ": Mobil " + (*erster)->getMobilID().getText() +
                              " steht auf Wegekante " + (*erster)->getWegeKantenName();
    std::erase_if(kante.mMobile, fremd);
    verletzeLeseRegel(ein, grund);
  }
  kante.mQuerKanten.clear();
  const std::string name = "Wegekante " + kante.getObjektID();
  if (!(ein >> zeichen))
    return ein;
  if (zeichen != '{')
  {
    verletzeLeseRegel(ein, name + ": die Liste der Querkanten oeffnet nicht");
    return ein;
  }
  while (ein >> zeichen && zeichen != '}')
  {
    ein.putback(zeichen);
    kante.mQuerKanten.emplace_back();
    const std::int64_t stelle = CSpielstandVerweise::stelle(ein);
    if (!(ein >> kante.mQuerKanten.back()))
    {
      kante.mQuerKanten.pop_back();
      break;
    }
    CSpielstandVerweise::merkeQuerKante(kante.mQuerKanten.back().getID(), stelle, kante.getObjektID());
    // An edge that is its own cross edge would edit its list while it walks it on removal.
    const std::string querKante = kante.mQuerKanten.back().getID();
    const char * regel = nullptr;
    if (!CID::istKennungsText(querKante))
      regel = " ist keine Kennung";
    else if (querKante == kante.getObjektID())
      regel = " ist sie selbst";
    if (regel != nullptr)
    {
      kante.mQuerKanten.pop_back();
      verletzeLeseRegel(ein, name + ": die Querkante " + querKante + regel);
      return ein;
    }
  }
  lade(ein, kante.mIstGeflutet);
  ein >> zeichen;
  // Joined to its nodes and rail only when whole: a half-read edge is deleted by the list that
  // read it, which does not take it out of the nodes' lists as the graph's removal does.
  if (!ein)
    return ein;
  if (quelle != nullptr)
    kante.setQuellKnoten(*quelle);
  if (ziel != nullptr)
    kante.setZielKnoten(*ziel);
  kante.mpSchiene = nullptr;
  kante.markiereQuelleVeraltet();
  if (schiene != nullptr)
    kante.setSchiene(*const_cast<CSchiene *>(schiene));
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CWegeKante * kante)
{
  if (kante == nullptr)
    return aus << " #0 ";
  return aus << kante->getObjektID() << ' ';
}

std::istream & operator>>(std::istream & ein, CWegeKante *& kante)
{
  kante = nullptr;
  return leseVerweis<CWegeKanteID>(
    ein, kante, [](const CWegeKanteID & id) { return CWegeKante::getKante(id); }, "Wegekante",
    EVerweisOhneZiel::LeerLassen);
}
