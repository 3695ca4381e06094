/*
 * Carries what the player kinds have in common: account, name, staff pool, statistics, saving and
 * loading, and the tests of where a player may build. A player enters the shared player list and
 * subscribes to the staff spending event when constructed, and the destructor takes both back. His
 * place in that list gives his number and colour. Information buildings belong to one player,
 * while the national park towers and their radius are shared by all of them, and a tower's area
 * overrides that of an information building.
 */
#include "simulation/players/ASpieler.h"

#include "foundation/CFloatVektor2D.h"
#include "foundation/CKoordinate.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "foundation/CEreignisBehandler2.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeAbreissen.h"
#include "simulation/commands/CSimulationsBefehlSpielerPlatziertGebaeudeTyp.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/statistics/CAngestelltenStatistik.h"
#include "simulation/statistics/CStatistikWertAttraktionenAuslastung.h"
#include "simulation/statistics/CStatistikWertGesamtAuslastung.h"
#include "simulation/statistics/CStatistikWertHotelAuslastung.h"
#include "simulation/statistics/CStatistikWertAnimateure.h"
#include "simulation/statistics/CStatistikWertBauarbeiter.h"
#include "simulation/statistics/CStatistikWertBerater.h"
#include "simulation/statistics/CStatistikWertSpione.h"
#include "simulation/map/CMap.h"

#include <istream>
#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

// The statistics receive this player while he is still under construction. A virtual call made on
// him from their constructors would not yet reach a derived player kind.
ASpieler::ASpieler()
  : mName("noname"), mpHotelAuslastung(std::make_unique<CStatistikWertHotelAuslastung>(*this)),
    mpAttraktionenAuslastung(std::make_unique<CStatistikWertAttraktionenAuslastung>(*this)),
    mpGesamtAuslastung(std::make_unique<CStatistikWertGesamtAuslastung>(*this)),
    mpStatistikWertAnimateure(std::make_unique<CStatistikWertAnimateure>(*this)),
    mpStatistikWertBauarbeiter(std::make_unique<CStatistikWertBauarbeiter>(*this)),
    mpStatistikWertBerater(std::make_unique<CStatistikWertBerater>(*this)),
    mpStatistikWertSpione(std::make_unique<CStatistikWertSpione>(*this)),
    mpUrlauberStatistik(std::make_unique<CUrlauberStatistik>(this)),
    mpAngestelltenStatistik(std::make_unique<CAngestelltenStatistik>(this))
{
  // The opening money is booked before the staff statistics are handed the account, so it does not
  // come in as a booking made while they follow it.
  mKonto.Einnehmen(static_cast<std::uint32_t>(mcAnfangsGuthaben));
  mpAngestelltenStatistik->folgeKonto(mKonto);
  spielerListe().fuegeZu(this);
  // The radius is class-wide: creating one more player sets it back to the default for all of
  // them. When a save is loaded, laden puts the saved radius in its place afterwards.
  nationalParkTurmEinzugsGebiet() = mcDefaultNationalParkTurmEinzugsGebiet;
  mpBehandlerGeldAusgabeAngestellter =
    std::make_unique<CEreignisBehandler2<ASpieler, const CAngestellter &, std::uint32_t>>(
      this, &ASpieler::wennGeldAusgabeAngestellter);
  // The event keeps using this handler until it is unsubscribed, so the handler must live as long
  // as the subscription; the destructor ends the subscription first.
  CAngestellter::anmeldenAnEreignisGeldAusgabeAngestellter(mpBehandlerGeldAusgabeAngestellter.get());
  mpAngestelltenPool = std::make_unique<CAngestelltenPool>();
}

ASpieler::~ASpieler()
{
  // Comes first because wennGeldAusgabeAngestellter uses the staff statistics, which are destroyed
  // on the next line.
  CAngestellter::abmeldenVonEreignisGeldAusgabeAngestellter(mpBehandlerGeldAusgabeAngestellter.get());
  mpAngestelltenStatistik.reset();
  mpUrlauberStatistik.reset();
  mpGesamtAuslastung.reset();
  mpAttraktionenAuslastung.reset();
  mpHotelAuslastung.reset();
  // From here on the players behind this one move up by one number and so change their colour.
  spielerListe().entferne(this);
  // An heir has taken his sites over by now; any left would name him after he is gone.
  CBaustelle::loescheBaustellenDesSpielers(*this);
  CGebaeude::uebergebeSpielerMarken(*this, nullptr);
  // The pool deletes the employees still hired; their destructors leave this pool while it lives.
  mpAngestelltenPool.reset();
  // An employee that names this player outside its pool must not keep a dangling employer.
  std::vector<CAngestellter *> verwaist;
  // Collected first and changed afterwards, so the walk through the list does not depend on what
  // setArbeitgeber does.
  for (const auto & [id, angestellter] : CAngestellter::getAngestelltenListe())
    if (angestellter->getArbeitgeberConst() == this)
      verwaist.push_back(angestellter);
  for (CAngestellter * angestellter : verwaist)
    angestellter->setArbeitgeber(nullptr);
}

CAngestellter * ASpieler::stelleAngestelltenEin(const std::string & art)
{
  // The pool returns null when it hires nobody, and that null goes on to the caller. The employer
  // must be set on success: without it wennGeldAusgabeAngestellter would not book the employee's
  // costs and entlasseAngestellten would refuse to dismiss him.
  CAngestellter * angestellter = mpAngestelltenPool->stelleEin(art);
  if (angestellter != nullptr)
    angestellter->setArbeitgeber(this);
  return angestellter;
}

void ASpieler::entlasseAngestellten(CAngestellter & angestellter)
{
  // Only one's own staff: a dismissal would otherwise take another player's employee out of that
  // player's pool.
  if (angestellter.getArbeitgeberConst() != this)
  {
    CLog::fehler("Spieler " + mSpielerID.getText() + " kann Angestellten " +
                 angestellter.getAngestelltenID().getText() + " nicht entlassen: nicht sein Arbeitgeber");
    return;
  }
  angestellter.entlasse();
}

void ASpieler::entlasseAlleAngestellten()
{
  // Takes the front entry anew in each round and holds no iterator, because a dismissal changes
  // the list. Each round must shrink the list, either by the dismissal or by the direct removal
  // below.
  while (!mpAngestelltenPool->getAlleAngestellten().empty())
  {
    CAngestellter * erster = mpAngestelltenPool->getAlleAngestellten().front();
    const std::size_t vorher = mpAngestelltenPool->getAlleAngestellten().size();
    entlasseAngestellten(*erster);
    // An employee that does not leave (not employed by this player) must not hold the loop.
    if (mpAngestelltenPool->getAlleAngestellten().size() >= vorher)
      mpAngestelltenPool->entferneAngestellten(erster);
  }
}

void ASpieler::reisseAlleGebaeudeDesSpielersAb()
{
  // By identity: a demolition may take other buildings with it, whose pointers then lead nowhere.
  std::vector<CID> ids;
  for (const auto & [id, gebaeude] : CGebaeude::getGebaeudeListe())
    if (gebaeude != nullptr && gebaeude->getBesitzer() == this)
      ids.push_back(gebaeude->getGebaeudeID());
  // Each identity is looked up again right before its demolition. If the demolition of the first
  // building took the second with it, finde yields null for the second and it is skipped; one that
  // has changed its owner meanwhile is left standing.
  for (const CID & id : ids)
    if (CGebaeude * gebaeude = CGebaeude::getGebaeudeListe().finde(id))
      if (gebaeude->getBesitzer() == this)
        CSimulationsBefehlGebaeudeAbreissen(gebaeude->getKompositum()).fuehreAus();
}

bool ASpieler::besitztGebaeudeDesTyps(const std::string & typName) const
{
  // Owners are compared by identity text here, not by address as in the demolition loop above.
  // Buildings without an owner are skipped before the comparison dereferences one.
  for (const auto & [id, gebaeude] : CGebaeude::getGebaeudeListe())
    if (gebaeude != nullptr && gebaeude->getBesitzer() != nullptr && gebaeude->getBesitzer()->istGleicherSpielerWie(*this) &&
        gebaeude->getGebaeudeTyp().getName() == typName)
      return true;
  return false;
}

// Three gates in turn: the kind of building, the money and the prerequisites. It only answers the
// question; nothing is booked or reserved.
bool ASpieler::darfGebaeudeBauen(const CGebaeudeTyp & typ)
{
  if (!typ.istAttraktion() && !typ.istHotel() && !typ.istFeriantenInformation() && typ.getName() != "Schleuse")
    return false;
  // A price equal to the balance passes: with 500 in the account a building for 500 is allowed,
  // one for 501 is not.
  if (typ.getBauPreis() > mKonto.getSaldo())
    return false;
  const auto & voraussetzungen = typ.getErstBaubarWennGebaeudeVorhandenListe();
  if (voraussetzungen.empty())
    return true;
  // One of the listed building types is enough; the player does not need them all.
  for (const CText & name : voraussetzungen)
    if (besitztGebaeudeDesTyps(name.getText()))
      return true;
  return false;
}

int ASpieler::AnzahlDerGebaeudeDiesesTyps(const CGebaeudeTyp & typ)
{
  // Counts by type name, so two type objects of the same name count as one type. Buildings of
  // other players and those without an owner are left out.
  int anzahl = 0;
  for (const auto & [id, gebaeude] : CGebaeude::getGebaeudeListe())
    if (gebaeude != nullptr && gebaeude->getBesitzer() != nullptr && gebaeude->getBesitzer()->istGleicherSpielerWie(*this) &&
        gebaeude->getGebaeudeTyp().getName() == typ.getName())
      ++anzahl;
  return anzahl;
}

int ASpieler::getAnzahlAllerAngestellter() const { return mpAngestelltenPool->getAnzahlAllerAngestellter(); }

// Every player subscribes to the same event and is called for every employee's costs. The employer
// test is what makes exactly the employer pay.
void ASpieler::wennGeldAusgabeAngestellter(const CAngestellter & angestellter, std::uint32_t betrag)
{
  // Nobody plays a placeholder's seat: its money stays where the departed player left it.
  if (angestellter.getArbeitgeberConst() != this || istDummySpieler())
    return;
  mKonto.Ausgeben(betrag);
  mpAngestelltenStatistik->bucheAusgabeAngestellter(this, angestellter.getTypNamen(), betrag);
}

bool ASpieler::istZulaessigerName(const std::string & name)
{
  for (const char zeichen : name)
  {
    // Where char is signed, a byte such as 0xC3 from an accented letter would be negative and fall
    // below 0x20. The cast keeps such bytes allowed. An empty name passes, as the loop finds
    // nothing to reject.
    const auto byte = static_cast<unsigned char>(zeichen);
    if (byte < 0x20 || byte == 0x7F)
      return false;
  }
  return true;
}

void ASpieler::setName(const std::string & name)
{
  // A refused name is not an error for the caller: laden carries on after it, and the player keeps
  // the name from his construction.
  if (!istZulaessigerName(name))
  {
    CLog::fehler("Spielername mit Steuerzeichen abgelehnt; der Name bleibt \"" + mName.getText() + "\"");
    return;
  }
  mName.set(name);
}

void ASpieler::richteStatistikTakteNachLadenAus()
{
  // The order of construction, which is the order they join the clock in a game played straight.
  for (AStatistik * statistik : std::initializer_list<AStatistik *>{
         mpHotelAuslastung.get(), mpAttraktionenAuslastung.get(), mpGesamtAuslastung.get(),
         mpStatistikWertAnimateure.get(), mpStatistikWertBauarbeiter.get(), mpStatistikWertBerater.get(),
         mpStatistikWertSpione.get(), mpUrlauberStatistik.get(), mpAngestelltenStatistik.get()})
    statistik->richteTaktNachLadenAus();
}

void ASpieler::zieheStatistikPhasenNeu()
{
  // The order of construction.
  mpHotelAuslastung->zieheTaktPhaseNeu();
  mpAttraktionenAuslastung->zieheTaktPhaseNeu();
  mpGesamtAuslastung->zieheTaktPhaseNeu();
  mpStatistikWertAnimateure->zieheTaktPhaseNeu();
  mpStatistikWertBauarbeiter->zieheTaktPhaseNeu();
  mpStatistikWertBerater->zieheTaktPhaseNeu();
  mpStatistikWertSpione->zieheTaktPhaseNeu();
}

void ASpieler::speichern(std::ostream & aus) const
{
  // The sequence of fields is the save format. laden reads them in the same order, so a new field
  // has to be added to both at the same place. The tower radius is written with each player
  // although all of them share it.
  aus << mKonto << ' ' << mName << ' ' << mSpielerID.getText() << ' ' << nationalParkTurmEinzugsGebiet() << ' ';
  aus << *mpHotelAuslastung << *mpAttraktionenAuslastung << ' ' << *mpGesamtAuslastung;
  const auto schreibeWert = [&aus](const auto & wert) {
    wert.schreibeWerte(aus);
    aus << "  ";
  };
  schreibeWert(*mpStatistikWertAnimateure);
  schreibeWert(*mpStatistikWertBauarbeiter);
  schreibeWert(*mpStatistikWertBerater);
  schreibeWert(*mpStatistikWertSpione);
  // The guest statistics stand twice, around the finances; the second one counts.
  aus << *mpUrlauberStatistik << ' ' << *mpAngestelltenStatistik << ' ' << *mpUrlauberStatistik << ' ';
  ::speicher(aus, mbSiegBedingungErfuellt);
}

void ASpieler::laden(std::istream & ein)
{
  CText name;
  // The position is taken before the account is read, so that the definition recorded below starts
  // at the first character of this player's block.
  const std::int64_t anfang = CSpielstandVerweise::stelle(ein);
  // Each failed read ends the loading at once. What was read up to then stays in the player, so
  // the caller must check the stream before using him.
  if (!(ein >> mKonto >> name))
    return;
  setName(name.getText());
  const CSpielerID id(ein);
  // The identity is adopted and registered only after the stream has proved good; a failed read
  // leaves the one from construction.
  if (!ein)
    return;
  CSpielstandVerweise::merkeDefinition(ein, CSpielstandVerweise::EDefinition::Spieler, id.getText(), anfang);
  mSpielerID = id;
  // Read into a local first, so a value outside 0 to the largest map size does not touch the
  // radius shared by all players. With several players in a save, the last one loaded decides.
  int radius = 0;
  if (!leseZahlImBereich(ein, radius, 0, CMap::mcMaximaleMapGroesse, "Spieler: der Radius der Tuerme"))
    return;
  nationalParkTurmEinzugsGebiet() = radius;
  // Turns the returned stream into a bool, so that the && chain below stops at the first value
  // that fails to read.
  const auto leseWert = [&ein](auto & wert) { return static_cast<bool>(wert.leseWerte(ein)); };
  if (!(ein >> *mpHotelAuslastung >> *mpAttraktionenAuslastung >> *mpGesamtAuslastung) ||
      !(leseWert(*mpStatistikWertAnimateure) && leseWert(*mpStatistikWertBauarbeiter) &&
        leseWert(*mpStatistikWertBerater) && leseWert(*mpStatistikWertSpione)))
    return;
  if (!(ein >> *mpUrlauberStatistik >> *mpAngestelltenStatistik >> *mpUrlauberStatistik))
    return;
  ::lade(ein, mbSiegBedingungErfuellt);
}

ASpieler * ASpieler::newSpieler(std::istream & ein)
{
  // Only the kind word is consumed here. For an unknown kind the rest of the player's text stays
  // in the stream and the result is null.
  std::string art;
  if (!(ein >> art))
    return nullptr;
  if (art == "LokalerSpieler")
    return erstelle<CLokalerSpieler>(ein);
  if (art == "ComputerSpieler")
    return erstelle<CComputerSpieler>(ein);
  if (art == "DummySpieler")
    return erstelle<CDummySpieler>(ein);
  // A network seat comes back as a network seat, outside any session: nobody sends for it, and it
  // keeps the rules of its kind (its office's upkeep among them), so the game goes on as it went.
  if (art == "NetzwerkSpieler")
    return CNetzwerkSpieler::ladeNetzwerkSpieler(ein);
  CLog::fehler("Unbekannte Spielerart \"" + art + "\" wird uebersprungen");
  return nullptr;
}

// Delivers the composite of each building instead of the building itself. The pointers are
// borrowed and lead nowhere once a building is demolished, so the list should not be kept.
std::list<IGebaeude *> ASpieler::getGebaeudeDesSpielers()
{
  std::list<IGebaeude *> gebaeude;
  if (!existiertSimulation())
    return gebaeude;
  for (const auto & [id, eintrag] : CGebaeude::getGebaeudeListe())
    if (eintrag != nullptr && eintrag->getBesitzer() == this)
      gebaeude.push_back(&eintrag->getKompositum());
  return gebaeude;
}

CSpielerListe & ASpieler::spielerListe()
{
  // Never destroyed: players left at the program's end would otherwise die after the class-wide
  // lists and events their destructors leave. A game's end clears it.
  static CSpielerListe & liste = *new CSpielerListe();
  return liste;
}

std::list<IGebaeude *> & ASpieler::nationalParkTuerme()
{
  // One list for all players: a tower blocks the land around it for everybody, whoever added it.
  static std::list<IGebaeude *> tuerme;
  return tuerme;
}

// Returns a reference because the constructor and laden assign the radius through it.
int & ASpieler::nationalParkTurmEinzugsGebiet()
{
  static int radius = mcDefaultNationalParkTurmEinzugsGebiet;
  return radius;
}

int ASpieler::getSpielerNummer()
{
  // Numbers count from 0 in list order, whereas getSpielerMitDerNummer counts from 1: the player
  // numbered 0 here is the one returned there for 1. A player who is not in the list also gets 0,
  // the same as the first.
  int nummer = 0;
  for (ISpieler * spieler : spielerListe())
  {
    if (spieler == this)
      return nummer;
    ++nummer;
  }
  return 0;
}

std::uint32_t ASpieler::getFarbe() { return getFarbeDerNummer(getSpielerNummer()); }

std::uint32_t ASpieler::getFarbeDerNummer(int nummer)
{
  static constexpr std::uint32_t ckFarben[] = {0xFFFFFF00u, 0xFFFF0000u, 0xFF00FF00u, 0xFF5195FFu,
                                               0xFFFF00FFu, 0xFF00FFFFu, 0xFF446688u, 0xFF886644u};
  // The bound 8 must match the length of the table. Numbers such as -1 or 8 get the fallback
  // colour instead of reading outside it.
  return nummer >= 0 && nummer < 8 ? ckFarben[nummer] : 0x80FFFFFFu;
}

ISpieler * ASpieler::getSpielerMitDerNummer(int nummer)
{
  // Rejects 0 and negative numbers up front. For 2 the loop counts down to 1 at the first player
  // and to 0 at the second, who is returned; a number beyond the list's end gives null.
  if (nummer < 1)
    return nullptr;
  for (ISpieler * spieler : spielerListe())
    if (--nummer == 0)
      return spieler;
  return nullptr;
}

namespace
{
// The squared distance in single precision, cut to a whole number.
float abstandQuadratGanz(const CKoordinate & koordinate, const CKoordinate & mitte)
{
  const CKoordinate d = koordinate - mitte;
  return std::trunc(CFloatVektor2D(d.getSpalte(), d.getZeile()).BetragQAD());
}
} // namespace

bool ASpieler::istImKreis(const CKoordinate & koordinate, const CKoordinate & mitte, int radius)
{
  // Both sides are squares, so no root is needed, and the border belongs to the circle. Radius 5
  // gives the limit 25: a squared distance of 25.9 is cut to 25 and still counts as inside.
  return abstandQuadratGanz(koordinate, mitte) <= std::pow(static_cast<float>(radius), 2.0f);
}

bool ASpieler::istKoordinateImEinzugsgebietDieserFeriantenInformation(const CKoordinate & koordinate,
                                                                      const CKoordinate & feriantenInformation) const
{
  return istImKreis(koordinate, feriantenInformation, mcFeriantenInformationsEinzugsGebiet);
}

bool ASpieler::istKoordinateImInnerenDesEinzugsgebietsDieserFeriantenInformation(
  const CKoordinate & koordinate, const CKoordinate & feriantenInformation) const
{
  return istImKreis(koordinate, feriantenInformation, mcFeriantenInformationsEinzugsGebiet - 1);
}

bool ASpieler::istKoordinateAmRandDesEinzugsgebietDieserFeriantenInformation(
  const CKoordinate & koordinate, const CKoordinate & feriantenInformation) const
{
  // The rim is the full circle without the circle whose radius is one smaller. Were the radius 10,
  // it would hold the cut squared distances from 82 to 100. Tower areas play no part in this test.
  return istKoordinateImEinzugsgebietDieserFeriantenInformation(koordinate, feriantenInformation) &&
         !istKoordinateImInnerenDesEinzugsgebietsDieserFeriantenInformation(koordinate, feriantenInformation);
}

// The caller chooses the circle to test, full or inner. Land near a national park tower is refused
// before any information building is asked, so both public queries follow that rule.
bool ASpieler::istBeiEinerFeriantenInformation(const CKoordinate & koordinate, const TKreisTest & test) const
{
  if (istKoordinateImEinzugsgebietDerNationalParkTuerme(koordinate))
    return false;
  return std::any_of(mFeriantenInformationen.begin(), mFeriantenInformationen.end(),
                     [&](const IGebaeude * information) { return test(koordinate, information->getKoordinate()); });
}

bool ASpieler::istKoordinateImEinzugsgebietDerFeriantenInformationen(const CKoordinate & koordinate) const
{
  return istBeiEinerFeriantenInformation(koordinate, [this](const CKoordinate & k, const CKoordinate & ti) {
    return istKoordinateImEinzugsgebietDieserFeriantenInformation(k, ti);
  });
}

bool ASpieler::istKoordinateImInnerenDesEinzugsgebietEinerFeriantenInformation(const CKoordinate & koordinate) const
{
  return istBeiEinerFeriantenInformation(koordinate, [this](const CKoordinate & k, const CKoordinate & ti) {
    return istKoordinateImInnerenDesEinzugsgebietsDieserFeriantenInformation(k, ti);
  });
}

bool ASpieler::istBauflaecheImEinzugsgebietDerFeriantenInformationen(const CBauFlaeche & flaeche)
{
  // Every field must be covered, though different fields may be covered by different information
  // buildings. An area without fields gives true.
  CBauFlaechenIterator it = flaeche.getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    if (!istKoordinateImEinzugsgebietDerFeriantenInformationen(it.getKoordinate()))
      return false;
  return true;
}

bool ASpieler::loestTIGebietsKonfliktAus(const CKoordinate & koordinate)
{
  // Two circles of equal radius meet when their centres are two radii apart. Were the radius 10, a
  // centre up to 20 away from one of this player's information buildings would conflict. Other
  // players' buildings are not looked at.
  for (const IGebaeude * information : mFeriantenInformationen)
    if (istImKreis(koordinate, information->getKoordinate(), 2 * mcFeriantenInformationsEinzugsGebiet))
      return true;
  return false;
}

// Keeps only the address, so the building must be taken out again before it is destroyed. Nothing
// prevents a double entry, but removal drops every equal one.
void ASpieler::fuegeFeriantenInformationZu(IGebaeude & gebaeude) { mFeriantenInformationen.push_back(&gebaeude); }

void ASpieler::entferneFeriantenInformation(IGebaeude & gebaeude)
{
  // Compares with the buildings' own == and not by address. If no entry matches, the list stays as
  // it is.
  mFeriantenInformationen.remove_if([&gebaeude](const IGebaeude * eintrag) { return *eintrag == gebaeude; });
}

bool ASpieler::istGleicherSpielerWie(const ISpieler & anderer) const
{
  // Two different player objects with the same identity text count as one player.
  return getObjektID().getText() == anderer.getObjektID().getText();
}

void ASpieler::fuegeNationalParkTurmZu(IGebaeude & turm) { nationalParkTuerme().push_back(&turm); }

void ASpieler::entferneNationalParkTurm(IGebaeude & turm)
{
  nationalParkTuerme().remove_if([&turm](const IGebaeude * eintrag) { return *eintrag == turm; });
}

bool ASpieler::istKoordinateImEinzugsgebietDiesesNationalParkTurm(const CKoordinate & koordinate, const IGebaeude & turm)
{
  // Unlike the fixed radius of the information buildings, this one can change when a game is
  // loaded, so results must not be kept across that.
  return istImKreis(koordinate, turm.getKoordinate(), nationalParkTurmEinzugsGebiet());
}

bool ASpieler::istKoordinateImEinzugsgebietDerNationalParkTuerme(const CKoordinate & koordinate)
{
  for (const IGebaeude * turm : nationalParkTuerme())
    if (istKoordinateImEinzugsgebietDiesesNationalParkTurm(koordinate, *turm))
      return true;
  return false;
}

bool ASpieler::istBauflaecheImEinzugsgebietDesNationalParkTurm(const CBauFlaeche & flaeche)
{
  // A single field inside a tower's area is enough, the opposite of the test for information
  // buildings, which needs all fields. An area without fields gives false.
  CBauFlaechenIterator it = flaeche.getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    if (istKoordinateImEinzugsgebietDerNationalParkTuerme(it.getKoordinate()))
      return true;
  return false;
}

// Tries the fields in a square around each tower and keeps the one nearest to the start. Without a
// tower or a suitable field it returns false and leaves the output coordinate untouched.
bool ASpieler::findeNaechstesFeldImNationalPark(const CKoordinate & von, const CMap * map, CKoordinate & naechstes)
{
  // A negative radius is raised to 0, which leaves just the tower's own field to try.
  const int radius = std::max(0, nationalParkTurmEinzugsGebiet());
  bool gefunden = false;
  int besteSchritte = 0;
  for (const IGebaeude * turm : nationalParkTuerme())
  {
    const CKoordinate mitte = turm->getKoordinate();
    // Fields lie where column and row are both even or both odd, as the tower's own field does.
    for (int dz = -radius; dz <= radius; ++dz)
      for (int ds = -radius + (radius + dz) % 2; ds <= radius; ds += 2)
      {
        // For radius 3, row offset -3 starts at column offset -3 and row offset -2 at -2, so the
        // two offsets always add up to an even number. As radius + dz is never negative, the
        // remainder is 0 or 1.
        const CKoordinate feld(mitte.getSpalte() + ds, mitte.getZeile() + dz);
        // Cuts the corners of the square off to leave the circle. Without a map, fields beyond its
        // edge cannot be recognised and are accepted.
        if (!istKoordinateImEinzugsgebietDiesesNationalParkTurm(feld, *turm) ||
            (map != nullptr && !map->istFeldKoordinateTeilDerMap(feld)))
          continue;
        // The distance is the larger of the column and row differences: 3 columns and 5 rows away
        // counts as 5.
        const int schritte =
          std::max(std::abs(feld.getSpalte() - von.getSpalte()), std::abs(feld.getZeile() - von.getZeile()));
        // The strict comparison lets the first field found win a tie: the earlier tower, then the
        // smaller row, then the smaller column.
        if (!gefunden || schritte < besteSchritte)
        {
          gefunden = true;
          besteSchritte = schritte;
          naechstes = feld;
        }
      }
  }
  return gefunden;
}

void ASpieler::platziereGebaude(const CGebaeudeTyp & typ, const CKoordinate & koordinate)
{
  // The factory is required, the map is not: without a simulation or map the building is still
  // produced, given its owner and announced. This method itself neither asks darfGebaeudeBauen nor
  // books the price, which is left to the caller.
  if (!AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
  {
    CLog::fehler("Gebaeude platzieren ohne Gebaeudefabrik");
    return;
  }
  IGebaeude & gebaeude = AGebaeudeFabrikKlient::getGebaeudeFabrik().produziereMitAddons(typ);
  // Position and owner are set before the building goes onto the map, so that the construction and
  // the events after it already find both.
  gebaeude.setKoordinaten(koordinate);
  gebaeude.setBesitzer(*this);
  if (CMap * map = existiertSimulation() ? getSimulation().getMap() : nullptr)
  {
    // The construction area collects the changed fields while building, and they are reported in
    // one event afterwards, or not at all if nothing changed.
    CBauFlaeche flaeche(map, koordinate, typ);
    flaeche.GebaeudeBauenOhneSicherheitsabfrage(gebaeude);
    if (!flaeche.getMapVeraenderungen().empty())
      map->ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
  }
  // Announced after the map has reported its changes, so listeners meet a building that already
  // stands. The conflict check comes last and works on the finished state.
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp::ausloesenEreignisNeuesGebaeude(gebaeude);
  CKonflikt::erstelleEventuellKonflikt(gebaeude);
}
