#include "simulation/mobiles/CBus.h"

#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/guests/CUrlauberTyp.h"
#include "simulation/mobiles/CKFZ.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeSystem.h"

#include <limits>
#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <set>
#include <string>

CBus::CBus(CKFZ * kfz, IGebaeude * startGebaeude, IGebaeude * zielGebaeude)
  : mpStartGebaeude(startGebaeude), mpZielGebaeude(zielGebaeude), mpKFZ(kfz)
{
  liste().push_back(this);
  erstelleFahrgastKante();
  CWegeGraph & graph = getWegeSystem().getWegeGraphUrlauber();
  if (CWegeKnoten * ziel = getZielKnoten())
    mKante = &graph.erstelleWarteKante(*ziel);
  else
    CLog::fehler("Bus " + mBusID.getText() + ": das Ziel hat keinen Zugang fuer Urlauber");
  meldeAbfahrtsTaktAn();
}

CBus::CBus(std::istream & ein) { ein >> *this; }

CBus::~CBus()
{
  if (mpTaktVerbindung)
    abmeldenVonTakt(mpTaktVerbindung.get(), static_cast<std::uint32_t>(mcWarteZeitAmStart));
  const bool gelistet = std::find(liste().begin(), liste().end(), this) != liste().end();
  if (existiertWegeSystem() && mKante.get() != nullptr)
    getWegeSystem().getWegeGraphUrlauber().recycleWarteKante(*mKante);
  mKante = static_cast<CWegeKante *>(nullptr);
  liste().remove(this);
  if (gelistet && liste().empty())
    entferneFahrgastKante();
}

void CBus::erstelleFahrgastKante()
{
  if (fahrgastKnoten() != nullptr || !existiertWegeSystem())
    return;
  CWegeGraph & graph = getWegeSystem().getWegeGraphUrlauber();
  fahrgastKnoten() = &graph.erstelleKnoten(CFloatVektor2D(0, 0));
  fahrgastKante() = &graph.erstelleWarteKante(*fahrgastKnoten());
}

void CBus::entferneFahrgastKante()
{
  if (fahrgastKnoten() == nullptr)
    return;
  if (existiertWegeSystem())
  {
    CWegeGraph & graph = getWegeSystem().getWegeGraphUrlauber();
    graph.recycleWarteKante(*fahrgastKante());
    graph.entferne(*fahrgastKnoten());
  }
  fahrgastKnoten() = nullptr;
  fahrgastKante() = nullptr;
}

void CBus::gibFahrgastKanteVorDemGraphenFrei() { entferneFahrgastKante(); }

void CBus::vergissFahrgastKante()
{
  fahrgastKnoten() = nullptr;
  fahrgastKante() = nullptr;
}

void CBus::uebernimmGeladeneFahrgastKante()
{
  if (liste().empty() || fahrgastKnoten() != nullptr || !existiertWegeSystem())
    return;
  CWegeGraph & graph = getWegeSystem().getWegeGraphUrlauber();
  // The passenger node was the first at this pixel, so the index hands back the one read. A rider
  // who waited on board keeps his own waiting loop at this pixel after he got off, and when the
  // last bus went and a new one came, that loop is older than the buses' parking place: the place
  // is the oldest loop there that no mobile holds as its own, else a rider would delete it at his
  // end and the buses once more.
  std::set<const CWegeKante *> eigene;
  for (const auto & eintrag : CMobil::getMobilListe())
    if (const CWegeKante * eigen = eintrag.second->getWarteKante())
      eigene.insert(eigen);
  const CFloatVektor2D pixel(0, 0);
  CWegeKnoten & knoten = graph.erstelleKnoten(pixel);
  for (CWegeKante * kante : graph.getWarteKantenListe(knoten.getFeldKoordinate()))
    if (kante->getZiel().getAbsolutePixelKoordinate() == pixel && eigene.count(kante) == 0)
    {
      fahrgastKnoten() = &knoten;
      fahrgastKante() = kante;
      return;
    }
  // A save from before any bus had its parking place gets a new one.
  fahrgastKnoten() = &knoten;
  fahrgastKante() = &graph.erstelleWarteKante(knoten);
}

std::list<CBus *> & CBus::liste()
{
  static std::list<CBus *> alle;
  return alle;
}

CWegeKnoten *& CBus::fahrgastKnoten()
{
  static CWegeKnoten * knoten = nullptr;
  return knoten;
}

CWegeKante *& CBus::fahrgastKante()
{
  static CWegeKante * kante = nullptr;
  return kante;
}

void CBus::meldeAbfahrtsTaktAn(std::uint32_t phase)
{
  mpTaktVerbindung = std::make_unique<CEreignisBehandler0<CBus>>(this, &CBus::wennAbfahrtsZeitpunkt);
  anmeldenAnTakt(mpTaktVerbindung.get(), static_cast<std::uint32_t>(mcWarteZeitAmStart), phase);
}

void CBus::nimmGeladenenBusAuf()
{
  liste().push_back(this);
  erstelleFahrgastKante();
  if (!mpTaktVerbindung)
    meldeAbfahrtsTaktAn(mNaechsterTakt != 0 ? getPhaseFuerSchritt(mNaechsterTakt, static_cast<std::uint32_t>(mcWarteZeitAmStart))
                                           : 0);
}

CWegeKnoten * CBus::getZielKnoten() const
{
  return mpZielGebaeude != nullptr ? mpZielGebaeude->getZugangsKnoten(CUrlauberTyp::getZugangsArtStatic()) : nullptr;
}

void CBus::wennAbfahrtsZeitpunkt()
{
  mNaechsterTakt = getZeitInSchritten() + static_cast<std::uint32_t>(mcWarteZeitAmStart);
  if (mErsterTakt)
  {
    mErsterTakt = false;
    return;
  }
  if (mWartetAufEinsteigendeFahrgaeste)
    fahrAb();
  else if (findetKeinenWeg())
    faehrtUm();
}

bool CBus::findetKeinenWeg() const
{
  // The car's own search saying so is not enough: it speaks of the moment it searched, and a road
  // laid since then may lead there again.
  return mpZielGebaeude != nullptr && mpKFZ != nullptr && !mpKFZ->istAmZiel() &&
         mpKFZ->istWartendWeilWegNichtGefunden() && !mpKFZ->kannZufahrtErreichen(*mpZielGebaeude);
}

IGebaeude * CBus::sucheErreichbaresZiel() const
{
  // Passengers to an office get off at another office of the same owner that the car reaches; else
  // the trip ends at the airport: those who came give up their holiday and fly home, those who leave
  // were on their way there.
  const IGebaeude & ziel = *mpZielGebaeude;
  if (ziel.getGebaeudeTyp().istFeriantenInformation() && existiertSimulation())
    for (CGebaeude * kern : getGebaeudeFabrik().getProduktListe())
    {
      IGebaeude & ti = kern->getKompositum();
      if (&ti != &ziel && ti.getGebaeudeTyp().istFeriantenInformation() && !ti.istStillgelegt() &&
          ti.getBesitzer() == ziel.getBesitzer() && ti.getZugangsKnoten(CUrlauberTyp::getZugangsArtStatic()) != nullptr &&
          mpKFZ->kannZufahrtErreichen(ti))
        return &ti;
    }
  if (CMobil::existiertFlughafen() && CMobil::getFlughafen().getZugangsKnoten(CUrlauberTyp::getZugangsArtStatic()) != nullptr)
    return &CMobil::getFlughafen();
  return mpZielGebaeude;
}

void CBus::faehrtUm()
{
  const std::string verfehlt = mpZielGebaeude->getName();
  IGebaeude * neu = sucheErreichbaresZiel();
  if (neu != mpZielGebaeude)
    wechsleZiel(*neu);
  if (mpKFZ->kannZufahrtErreichen(*neu))
  {
    CLog::warnung("Bus " + mBusID.getText() + ": keine Strasse fuehrt nach " + verfehlt + "; er bringt seine " +
                  std::to_string(mAnzahlFahrgaeste) + " Fahrgaeste nach " + neu->getName());
    mpKFZ->setZiel(*neu);
    return;
  }
  // Nowhere to drive: the car ends its trip where it stands, and its passengers get off at the
  // destination as a guest whom no bus takes is set down there.
  CLog::warnung("Bus " + mBusID.getText() + ": keine Strasse fuehrt nach " + verfehlt + " und keine weiter; seine " +
                std::to_string(mAnzahlFahrgaeste) + " Fahrgaeste steigen in " + neu->getName() + " aus");
  if (mpKFZ->hatAufenthaltsort())
    mpKFZ->setZiel(static_cast<const CWegeKnoten &>(mpKFZ->getAufenthaltsort()));
  else
    mpKFZ->setZiel(neu->getKoordinate());
}

void CBus::wechsleZiel(IGebaeude & neu)
{
  mpZielGebaeude = &neu;
  // The place where passengers got off goes with the old destination; one of them still on it
  // keeps it until the path graph frees it.
  if (existiertWegeSystem() && mKante.get() != nullptr && mKante->istFrei())
    getWegeSystem().getWegeGraphUrlauber().recycleWarteKante(*mKante);
  mKante = static_cast<CWegeKante *>(nullptr);
  if (existiertWegeSystem())
    if (CWegeKnoten * ziel = getZielKnoten())
      mKante = &getWegeSystem().getWegeGraphUrlauber().erstelleWarteKante(*ziel);
}

void CBus::fahrAb()
{
  if (mpKFZ != nullptr && mpZielGebaeude != nullptr)
    mpKFZ->setZiel(*mpZielGebaeude);
  mWartetAufEinsteigendeFahrgaeste = false;
}

void CBus::steigEin(CMobil * fahrgast)
{
  ++mAnzahlFahrgaeste;
  if (fahrgastKante() == nullptr)
    return;
  if (fahrgast->istWartend())
    fahrgast->wartenBeenden(fahrgastKante());
  else
    fahrgast->geheAuf(*fahrgastKante());
}

bool CBus::istAusstiegsZeitpunktErreicht() const
{
  return mLetzterAusstieg + static_cast<std::uint32_t>(mcAusstiegsFrequenz) < getZeitInSchritten();
}

bool CBus::steigAus(CMobil * fahrgast)
{
  if (!istAusstiegsZeitpunktErreicht())
    return false;
  CWegeKnoten * ziel = getZielKnoten();
  --mAnzahlFahrgaeste;
  if (mKante.get() != nullptr)
  {
    if (fahrgast->istWartend())
      fahrgast->wartenBeenden(mKante.get());
    else
      fahrgast->geheAuf(*mKante);
  }
  if (ziel != nullptr)
    fahrgast->setAufenthaltsort(*ziel);
  mLetzterAusstieg = getZeitInSchritten();
  return true;
}

bool CBus::wartetAmZiel() const
{
  // Without any destination left the passengers get off where the bus stands.
  // Without its car (taken off a road torn down under it) they get off at the destination, as a
  // guest whom no bus takes is set down there.
  return !mWartetAufEinsteigendeFahrgaeste && (mpZielGebaeude == nullptr || mpKFZ == nullptr || mpKFZ->istAmZiel());
}

CBus * CBus::getBus(const CBusID & id)
{
  for (CBus * bus : liste())
    if (bus->mBusID.getText() == id.getText())
      return bus;
  return nullptr;
}

bool CBus::keinBusFaehrtDiesesGebaeudeAn(const IGebaeude & gebaeude)
{
  for (const CBus * bus : liste())
    if (bus->mpZielGebaeude != nullptr && bus->mpZielGebaeude->getKompositum() == gebaeude)
      return false;
  return true;
}

void CBus::vergissGebaeude(const IGebaeude & gebaeude)
{
  const auto istEs = [&gebaeude](IGebaeude * g)
  { return g != nullptr && (g == &gebaeude || &g->getKompositum() == &gebaeude); };
  for (CBus * bus : liste())
  {
    if (istEs(bus->mpStartGebaeude))
      bus->mpStartGebaeude = nullptr;
    if (istEs(bus->mpZielGebaeude))
      bus->faehrtWeiterStatt(gebaeude);
  }
}

void CBus::vergissKFZ(const CKFZ & kfz)
{
  for (CBus * bus : liste())
    if (bus->mpKFZ == &kfz)
    {
      bus->mpKFZ = nullptr;
      if (bus->mAnzahlFahrgaeste > 0)
        CLog::warnung("Bus " + bus->mBusID.getText() + ": sein Wagen ist fort; " + std::to_string(bus->mAnzahlFahrgaeste) +
                      " Fahrgaeste steigen am Ziel aus");
    }
}

void CBus::vergissAlleGebaeude()
{
  for (CBus * bus : liste())
  {
    bus->mpStartGebaeude = nullptr;
    bus->mpZielGebaeude = nullptr;
  }
}

IGebaeude * CBus::sucheErsatzZiel(const IGebaeude & verloren) const
{
  // Passengers to an office get off at another office of the same owner; else the bus takes them
  // back where they boarded; a bus from an office (to the airport) goes to the airport while it
  // stands. Guests walk on from wherever they get off, as from their own stop. The building that
  // goes is a composite, as the factory recycles them.
  if (verloren.getGebaeudeTyp().istFeriantenInformation() && existiertSimulation())
    for (CGebaeude * kern : getGebaeudeFabrik().getProduktListe())
    {
      IGebaeude & ti = kern->getKompositum();
      if (&ti != &verloren && ti.getGebaeudeTyp().istFeriantenInformation() && !ti.istStillgelegt() &&
          ti.getBesitzer() == verloren.getBesitzer() && ti.getZugangsKnoten(CUrlauberTyp::getZugangsArtStatic()) != nullptr)
        return &ti;
    }
  if (mpStartGebaeude != nullptr && mpStartGebaeude->getZugangsKnoten(CUrlauberTyp::getZugangsArtStatic()) != nullptr)
    return mpStartGebaeude;
  if (CMobil::existiertFlughafen() && &CMobil::getFlughafen().getKompositum() != &verloren &&
      CMobil::getFlughafen().getZugangsKnoten(CUrlauberTyp::getZugangsArtStatic()) != nullptr)
    return &CMobil::getFlughafen();
  return nullptr;
}

void CBus::faehrtWeiterStatt(const IGebaeude & verloren)
{
  mpZielGebaeude = sucheErsatzZiel(verloren);
  if (mpZielGebaeude == nullptr)
  {
    // Its place for passengers getting off stays where the destination stood, off the bus.
    CLog::warnung("Bus " + mBusID.getText() + ": sein Ziel ist abgerissen und es gibt kein anderes; " +
                 std::to_string(mAnzahlFahrgaeste) + " Fahrgaeste steigen aus, wo er steht");
    // The car's target was the building's door, which goes with it: the field it stood on stays.
    if (!mWartetAufEinsteigendeFahrgaeste && mpKFZ != nullptr)
      mpKFZ->setZiel(verloren.getKoordinate());
    return;
  }
  wechsleZiel(*mpZielGebaeude);
  CLog::info("Bus " + mBusID.getText() + ": sein Ziel ist abgerissen; er faehrt mit " + std::to_string(mAnzahlFahrgaeste) +
             " Fahrgaesten nach " + mpZielGebaeude->getName());
  if (!mWartetAufEinsteigendeFahrgaeste && mpKFZ != nullptr)
    mpKFZ->setZiel(*mpZielGebaeude);
}

void CBus::SpeicherAlleBusse(std::ostream & aus)
{
  aus << "BusListe {";
  for (const CBus * bus : liste())
    aus << *bus;
  aus << " } " << std::endl;
}

std::list<CBus *> CBus::LadeAlleBusse(std::istream & ein)
{
  std::list<CBus *> gelesen;
  std::string marke;
  char zeichen = 0;
  if (!(ein >> marke >> zeichen))
    return gelesen;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return gelesen;
    ein.putback(zeichen);
    auto * bus = new CBus(ein);
    if (!ein)
    {
      CLog::fehler("BusListe: ein Bus ist unlesbar; das Lesen endet");
      delete bus;
      return gelesen;
    }
    gelesen.push_back(bus);
  }
  CLog::fehler("BusListe: der Block endet vor seiner schliessenden Klammer");
  ein.setstate(std::ios::failbit);
  return gelesen;
}

std::ostream & operator<<(std::ostream & aus, const CBus & bus)
{
  aus << bus.mBusID.getText() << ' ' << static_cast<const IGebaeude *>(bus.mpStartGebaeude) << ' '
      << static_cast<const IGebaeude *>(bus.mpZielGebaeude) << ' ';
  speicher(aus, bus.mWartetAufEinsteigendeFahrgaeste);
  aus << static_cast<const CKFZ *>(bus.mpKFZ) << ' ' << bus.mAnzahlFahrgaeste << ' ' << bus.mKante << ' ';
  speicher(aus, bus.mErsterTakt);
  return aus << bus.mLetzterAusstieg << ' ' << bus.mNaechsterTakt << ' ';
}

std::istream & operator>>(std::istream & ein, CBus & bus)
{
  // The identity read replaces the one drawn; reading it raises the counter past it.
  const CBusID id(ein);
  const IGebaeude * start = nullptr;
  const IGebaeude * ziel = nullptr;
  if (!(ein >> start >> ziel))
    return ein;
  bus.mBusID = id;
  bus.mpStartGebaeude = const_cast<IGebaeude *>(start);
  bus.mpZielGebaeude = const_cast<IGebaeude *>(ziel);
  lade(ein, bus.mWartetAufEinsteigendeFahrgaeste);
  if (ein >> bus.mpKFZ)
    leseZahlImBereich(ein, bus.mAnzahlFahrgaeste, 0, std::numeric_limits<std::int32_t>::max(),
                      "Bus " + bus.mBusID.getText() + ": die Fahrgaeste");
  const std::int64_t stelle = CSpielstandVerweise::stelle(ein);
  ein >> bus.mKante;
  // Passengers alight onto it: a loop of the guests' paths.
  CSpielstandVerweise::merke(CSpielstandVerweise::EArt::BusWarteKante, bus.mKante.getID(), stelle,
                             CWegeGraphFusswegeUrlauber::getZugangsArtText());
  lade(ein, bus.mErsterTakt);
  if (!ein || !leseZahlImBereich(ein, bus.mLetzterAusstieg, 0u, std::numeric_limits<std::uint32_t>::max(),
                                 "Bus " + bus.mBusID.getText() + ": der letzte Ausstieg"))
    return ein;
  // What follows an older record is the next bus's identity or the end of the list.
  std::uint32_t naechsterTakt = 0;
  const int naechstes = schaueNaechstesZeichen(ein);
  if (naechstes != std::char_traits<char>::eof() && std::isdigit(naechstes) &&
      !leseZahlImBereich(ein, naechsterTakt, 0u, std::numeric_limits<std::uint32_t>::max(),
                         "Bus " + bus.mBusID.getText() + ": der naechste Takt"))
    return ein;
  bus.mNaechsterTakt = naechsterTakt;
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CBus * bus)
{
  if (bus == nullptr)
    return aus << " #0 ";
  return aus << bus->getBusID().getText();
}

std::istream & operator>>(std::istream & ein, CBus *& bus)
{
  bus = nullptr;
  return CSpielstandVerweise::lese(ein, CSpielstandVerweise::EArt::Bus, bus);
}
