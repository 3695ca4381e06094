/*
 * Keeps the state of one building, such as type, owner, place, money, reputation and
 * advertisements, along with the text form it is saved in. A constructor fills the fields or reads
 * them from a stream, then richteEin enters the building in the shared list and signs it up for
 * clock and calendar; the destructor undoes this. In between, wennTakt clears expired
 * advertisements, wennNeuerTag books the upkeep and wennEndeDerWoche closes the week's account.
 * Changes are announced through events shared by the whole class or, where one exists, through the
 * simulation. operator<< and operator>> must stay in step field by field.
 */
#include "simulation/buildings/CGebaeude.h"

#include "foundation/CHelfer.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/buildings/AWerbung.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/CNullGebaeudeTyp.h"
#include "simulation/buildings/CWerbungFlughafen.h"
#include "simulation/buildings/CWerbungLokal.h"
#include "simulation/buildings/CWerbungTI.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBerater.h"
#include "simulation/statistics/CStatistikWertGebaeudeAuslastungEinzeln.h"
#include "simulation/statistics/CStatistikWertGebaeudeBesucher.h"

#include <algorithm>
#include <array>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <vector>

namespace
{
constexpr float ckGebaeudeRufMinimum = 0.0f;
constexpr float ckGebaeudeRufMaximum = 100.0f;
constexpr float ckGebaeudeRufVerlustStillgelegt = 5.0f;
constexpr float ckGebaeudeRufVerlustVerschreckt = 10.0f;
constexpr float ckGebaeudeStrandQuoteBasis = 10.0f;
constexpr float ckGebaeudeStrandQuoteFaktor = 10.0f;
constexpr float ckGebaeudeQuoteAusserhalbDesStrandes = 20.0f;
} // namespace

// Orders players by object ID, with null before any player, so the order in which operator<<
// writes a set does not depend on memory addresses. Two nulls count as equal, as a set's ordering
// requires.
bool CGebaeude::SSpielerOrdnung::operator()(const ISpieler * a, const ISpieler * b) const
{
  if (a == nullptr || b == nullptr)
    return a == nullptr && b != nullptr;
  return a->getObjektID() < b->getObjektID();
}

CGebaeude::CGebaeude(const CGebaeudeTyp & typ) : CGebaeude(typ, CGebaeudeID()) {}

CGebaeude::CGebaeude(const CGebaeudeTyp & typ, const CGebaeudeID & id)
  : mpKompositum(this), mpGebaeudeTyp(&typ), mGebaeudeID(id)
{
  // The null building gets no statistics, so code that uses the two pointers has to test them
  // first.
  if (!typ.istNullGebaeudeTyp())
  {
    mpBesucherStatistik = std::make_unique<CStatistikWertGebaeudeBesucher>(this);
    mpAuslastungsStatistik = std::make_unique<CStatistikWertGebaeudeAuslastungEinzeln>(this);
  }
  richteEin(false);
}

// Starts with the null type so that mpGebaeudeTyp can be asked even when the stream fails before
// the type is read. richteEin comes after the reading because the list entry needs the saved ID
// and the calendar needs the saved coordinate.
CGebaeude::CGebaeude(std::istream & ein) : mpKompositum(this), mpGebaeudeTyp(&CNullGebaeudeTyp::getExemplar())
{
  mRuf = 0.0f;
  ein >> *this;
  richteEin(true);
}

void CGebaeude::richteEin(bool ausDemSpielstand)
{
  fuegeZuGebaeudeListe();
  // Price and upkeep come from the type after a load too and replace the numbers just read; the
  // price follows the saved price level.
  EintrittsPreisNeuBestimmen();
  mUnterhalt = mpGebaeudeTyp->getUnterhalt();
  // Until add-ons are put around it, the building is its own composite.
  setKompositum(*this);
  // A quota read from a save game is the building's own; only a new building starts afresh.
  if (!ausDemSpielstand && hatTierWelt())
    mTierQuote = mcTierQuotenStartWert;
  if (mpGebaeudeTyp->istNationalParkTurm())
    ASpieler::fuegeNationalParkTurmZu(*this);
  if (mpGebaeudeTyp->istFlughafen())
    CMobil::setFlughafen(this);
  // The null building lives as long as the program and outlasts every clock.
  if (!mpGebaeudeTyp->istNullGebaeudeTyp() && existiertTaktManager())
  {
    mpTaktBehandler = std::make_unique<CEreignisBehandler0<CGebaeude>>(this, &CGebaeude::wennTakt);
    // The handler has to outlive this registration; the destructor signs off with the same 1
    // before freeing it.
    anmeldenAnTakt(mpTaktBehandler.get(), 1, 0);
  }
  // A building read back where it stood goes on paying and booking like one just placed.
  if (ausDemSpielstand && istPlatziert())
    anmeldenAnZeit();
}

CGebaeude::~CGebaeude()
{
  // The factory takes the add-ons away from the outside in, so the composite is gone by now: what
  // asks for the building's composite while it goes must get the building itself.
  mpKompositum = this;
  // The null building goes at program end, after the class-wide events it never used.
  if (mpGebaeudeTyp->istNullGebaeudeTyp() && !mpTaktBehandler && !mpTagesBehandler && !hatIrgendeineWerbung())
  {
    // With no handlers and no advertisements the list entry is all there is to undo. A building of
    // the null type that does have some takes the full path below.
    entferneAusGebaeudeListe();
    return;
  }
  // Sign off first, free afterwards, or the clock would be left with a pointer to freed memory.
  if (mpTaktBehandler && existiertTaktManager())
    abmeldenVonTakt(mpTaktBehandler.get(), 1);
  mpTaktBehandler.reset();
  if (mpGebaeudeTyp->istNationalParkTurm())
    ASpieler::entferneNationalParkTurm(*this);
  // Only while it is the airport: a second airport that goes must not take the first one's place.
  if (mpGebaeudeTyp->istFlughafen() && CMobil::istFlughafen(this))
    CMobil::setFlughafen(nullptr);
  mpBesucherStatistik.reset();
  mpAuslastungsStatistik.reset();
  // Listeners still find the building in the list and with its advertisements, but its statistics
  // are gone by now.
  ereignisGebaeudeWirdZerstoert().feuern(this);
  // Walks a copy because loescheWerbung removes the entry from the list itself. Each removal also
  // fires the advertising event, so its listeners are called for a building that is already going.
  for (AWerbung * werbung : std::vector<AWerbung *>(mSpezielleWerbungen.begin(), mSpezielleWerbungen.end()))
    loescheWerbung(werbung);
  mSpezielleWerbungen.clear();
  for (AWerbung * werbung : std::vector<AWerbung *>(mAllgemeineWerbungen.begin(), mAllgemeineWerbungen.end()))
    loescheWerbung(werbung);
  mAllgemeineWerbungen.clear();
  abmeldenVonZeit();
  // Comes last, so that a lookup by ID still works for whoever is called during the steps above.
  entferneAusGebaeudeListe();
}

// --- the list of all buildings -----------------------------------------------------------------

TIDMap<CGebaeude> & CGebaeude::gebaeudeListe()
{
  // Never destroyed: buildings that are statics themselves (the null building) leave it at program end.
  static TIDMap<CGebaeude> * liste = new TIDMap<CGebaeude>;
  return *liste;
}

void CGebaeude::fuegeZuGebaeudeListe() { gebaeudeListe().fuegeHinzu(mGebaeudeID, this); }

void CGebaeude::entferneAusGebaeudeListe() { gebaeudeListe().entferne(mGebaeudeID, this); }

// Hands out the building with its add-ons around it, not the bare CGebaeude that the list holds.
IGebaeude * CGebaeude::getKompositum(const CID & id)
{
  CGebaeude * gebaeude = gebaeudeListe().finde(id);
  return gebaeude == nullptr ? nullptr : &gebaeude->getKompositum();
}

int CGebaeude::getAnzahlGebaeude() { return static_cast<int>(gebaeudeListe().size()); }

void CGebaeude::reset() { gebaeudeListe().clear(); }

void CGebaeude::uebergebeSpielerMarken(const ISpieler & gehender, ISpieler * erbe)
{
  // Replaces the leaving player in both sets of each listed building. An heir who is in a set
  // already is not entered twice, and the event fires once per building even when both sets have
  // changed.
  for (const auto & eintrag : gebaeudeListe())
  {
    CGebaeude * gebaeude = eintrag.second;
    bool geaendert = false;
    for (TSpielerMenge * menge : {&gebaeude->mAusspionierendeSpieler, &gebaeude->mVerschreckendeSpieler})
    {
      // Found by address and erased by position: the set's order asks the players themselves, and
      // the leaving one may be half torn down already.
      const auto alt = std::find(menge->begin(), menge->end(), &gehender);
      if (alt == menge->end())
        continue;
      // Erasing comes first, so that the insertion compares the heir just with the players who
      // stay and never asks the leaving one for an ID.
      menge->erase(alt);
      if (erbe != nullptr)
        menge->insert(erbe);
      geaendert = true;
    }
    // Without an heir the player goes with the game or a test: nobody is left to show the change.
    if (geaendert && erbe != nullptr)
      ereignisSabotageSpionageGeaendert().feuern(gebaeude);
  }
}

// --- what the type answers -----------------------------------------------------------------------

// Only the access add-ons offer accesses.
bool CGebaeude::hatZugang(const std::string &) const { return false; }

bool CGebaeude::getUntergrundWirdBenoetigt() const { return mpGebaeudeTyp->getUntergrundWirdBenoetigt(); }

bool CGebaeude::istBaubarAufUntergrund(unsigned int untergrund) const
{
  return mpGebaeudeTyp->istBaubarAufUntergrund(untergrund);
}

bool CGebaeude::istBaubarAufHoehenStufe(int hoehe) const { return mpGebaeudeTyp->istBaubarAufHoehenStufe(hoehe); }

int CGebaeude::getAusdehnungSO() const { return mpGebaeudeTyp->getAusdehnungSO(); }

int CGebaeude::getAusdehnungNO() const { return mpGebaeudeTyp->getAusdehnungNO(); }

bool CGebaeude::istGebaeudeTyp(const CGebaeudeTyp & typ) const { return *mpGebaeudeTyp == typ; }

const std::string & CGebaeude::getName() const { return mpGebaeudeTyp->getName(); }

int CGebaeude::getKapazitaet() const { return mpGebaeudeTyp->getKapazitaet(); }

bool CGebaeude::istUnzerstoerbar() const
{
  return mpGebaeudeTyp->istFlughafen() || mpGebaeudeTyp->istNationalParkTurm();
}

bool CGebaeude::istBaustelle() const { return mpGebaeudeTyp->istBaustelle(); }

// The default coordinate means "not placed", so it cannot serve as a real place.
bool CGebaeude::istPlatziert() const { return mKoordinate != mcDefaultKoordinate; }

int CGebaeude::getBauPreis() const { return mpGebaeudeTyp->getBauPreis(); }

// --- owner, place, composite ---------------------------------------------------------------------

void CGebaeude::setBesitzer(ISpieler & besitzer)
{
  // A plain pointer: the building does not own the player and never deletes it.
  mpBesitzer = &besitzer;
  if (existiertSimulation())
    getSimulation().loeseEreignisAusBesitzerVeraendert(*this);
}

void CGebaeude::setKoordinaten(const CKoordinate & koordinate)
{
  // Stored before the factory is called, which receives just the building and has to learn the row
  // from it. Signing up for the calendar has no effect on a second placement.
  mKoordinate = koordinate;
  anmeldenAnZeit();
  if (mspGebaeudeFabrik != nullptr)
    mspGebaeudeFabrik->trageGebaeudeInNachZeilenSortierterMapEin(this);
}

bool CGebaeude::operator==(const IGebaeude & anderes) const
{
  // Only the IDs count, so a building equals any IGebaeude that answers with the same ID, even if
  // that is another object.
  return mGebaeudeID.getText() == anderes.getGebaeudeID().getText();
}

IGebaeude * CGebaeude::getNaechsteTI(IGebaeude * auszulassen)
{
  if (mpBesitzer == nullptr)
    return nullptr;
  return getNaechsteTI(*mpBesitzer, mKoordinate, auszulassen);
}

IGebaeude * CGebaeude::getNaechsteTI(const ISpieler & besitzer, const CKoordinate & feld, const IGebaeude * auszulassen)
{
  const CFloatVektor2D hier{CIntvector2D(feld)};
  IGebaeude * beste = nullptr;
  // A TI is found only if its distance is below this start value.
  float besterAbstand = 100000000.0f;
  for (IGebaeude * ti : besitzer.getFeriantenInformationenListe())
  {
    if (ti == nullptr || ti == auszulassen)
      continue;
    if (!besitzer.istKoordinateImEinzugsgebietDieserFeriantenInformation(feld, ti->getKoordinate()))
      continue;
    if (ti->istStillgelegt())
      continue;
    const float abstand = hier.AbstandQAD(CFloatVektor2D{CIntvector2D(ti->getKoordinate())});
    // The strict comparison lets the earlier entry win a tie: with distances 9, 4 and 4 the second
    // TI is returned.
    if (abstand < besterAbstand)
    {
      besterAbstand = abstand;
      beste = ti;
    }
  }
  return beste;
}

// --- occupancy, prices, payment ------------------------------------------------------------------

void CGebaeude::setAuslastung(int auslastung)
{
  // Kept between 0 and the capacity: with capacity 20, 25 becomes 20 and -3 becomes 0. The event
  // depends on the value after this step, so setting 25 on a building that already holds 20 stays
  // silent.
  int wert = auslastung > 0 ? auslastung : 0;
  wert = std::min(wert, getKapazitaet());
  const bool geaendert = wert != mAuslastung;
  mAuslastung = wert;
  if (geaendert && existiertSimulation())
    getSimulation().loeseEreignisAusAuslastungVeraendert(*this);
}

int CGebaeude::getAuslastungsKategorie()
{
  const int kapazitaet = getKapazitaet();
  // No capacity, no guests: red, without dividing by zero.
  if (kapazitaet <= 0)
    return mcAuslastungKategorieRot;
  // 5 guests with capacity 20 give 25 percent; 2 with capacity 3 give 66.67, cut to 66. The clamp
  // keeps the quotient within what an int can take.
  const double anteil = static_cast<double>(mAuslastung) / kapazitaet * 100.0;
  const int prozent = static_cast<int>(std::clamp(anteil, -1000.0, 1000.0));
  // Tested from the top down, so a lower bound is enough for each colour. This holds as long as
  // the thresholds fall from green to orange.
  if (prozent >= mcAuslastungKategorieSchwelleGruen)
    return mcAuslastungKategorieGruen;
  if (prozent >= mcAuslastungKategorieSchwelleGruenGelb)
    return mcAuslastungKategorieGruenGelb;
  if (prozent >= mcAuslastungKategorieSchwelleGelb)
    return mcAuslastungKategorieGelb;
  if (prozent >= mcAuslastungKategorieSchwelleOrange)
    return mcAuslastungKategorieOrange;
  return mcAuslastungKategorieRot;
}

void CGebaeude::EintrittsPreisNeuBestimmen() { mEintrittsPreis = mpGebaeudeTyp->getEintrittsPreis(mPreisNiveau); }

void CGebaeude::erhoehePreisNiveau()
{
  // The highest level is the ceiling, and a construction site keeps the level it has.
  if (istBaustelle() || getPreisNiveau() >= PN_Hoch)
    return;
  // mEintrittsPreis is a stored result, so it has to be worked out again after the level changes,
  // or guests would go on paying the old price.
  setPreisNiveau(static_cast<TPreisniveau>(getPreisNiveau() + 1));
  EintrittsPreisNeuBestimmen();
}

void CGebaeude::senkePreisNiveau()
{
  // PN_Niedrig is the floor, so the subtraction below cannot leave the enumeration.
  if (istBaustelle() || getPreisNiveau() <= PN_Niedrig)
    return;
  setPreisNiveau(static_cast<TPreisniveau>(getPreisNiveau() - 1));
  EintrittsPreisNeuBestimmen();
}

void CGebaeude::bezahle(CGeld & geldDesZahlers, CUrlauber * urlauber)
{
  const int preis = getEintrittsPreis();
  // As an unsigned number a price of -5 would become 4294967291, so negative prices are booked as
  // 0. The event and the visitor statistics still receive the price itself.
  const auto betrag = static_cast<std::uint32_t>(std::max(preis, 0));
  mGebaeudeKonto.Einnehmen(geldDesZahlers, betrag);
  // The animal quota falls with every paying guest.
  if (urlauber != nullptr && hatTierWelt() && getKapazitaet() != 0)
    senkTierQuote(static_cast<float>(mpGebaeudeTyp->getKomfortKlasse() * mcTierQuotenSenkWertFaktor) /
                  static_cast<float>(getKapazitaet()));
  if (mpBesitzer != nullptr && mpBesitzer->istLokalerSpieler() && existiertSimulation())
    getSimulation().loeseEreignisAusGeldDurchGebaeudeEingenommen(*this, preis);
  // A placeholder's money stays as its departed player left it.
  if (mpBesitzer != nullptr && !mpBesitzer->istDummySpieler())
    mpBesitzer->getKonto().Einnehmen(betrag);
  // A payment without a guest is booked like any other but leaves quota and statistics alone.
  if (urlauber != nullptr && mpBesucherStatistik)
    mpBesucherStatistik->UrlauberBesuchtGebaeude(urlauber, preis);
}

// --- upkeep and the calendar ---------------------------------------------------------------------

int CGebaeude::getKonfliktAufschlagProTag()
{
  if (mpBesitzer == nullptr)
    return 0;
  return berechneKonfliktAufschlagProTag(static_cast<std::uint32_t>(mpBesitzer->getFeriantenInformationenListe().size()),
                                         mUnterhalt, CKonflikt::getAnzahlKonfliktFelderAllerKonflikte(*this));
}

int CGebaeude::berechneKonfliktAufschlagProTag(std::uint32_t anzahlTIs, int unterhalt, int konfliktFelder)
{
  // With 2 TIs, upkeep 100 and 5 conflict fields this is 3 * 100 * 5 = 1500, which the factor then
  // scales. Unsigned arithmetic wraps on overflow, where int arithmetic would be undefined.
  const std::uint32_t grundlage =
    (anzahlTIs + 1) * static_cast<std::uint32_t>(unterhalt) * static_cast<std::uint32_t>(konfliktFelder);
  // The factor comes from the constants file: a surcharge is never negative, and one beyond what an
  // int holds is cut there rather than converted into an arbitrary number.
  const float aufschlag = static_cast<float>(grundlage) * mcKonfliktFelderUnterhaltsWert;
  // Phrased as a negation so that a result that is not a number also ends up as 0.
  if (!(aufschlag > 0.0f))
    return 0;
  // The largest int becomes 2147483648 as a float, one more than an int can hold, so equality has
  // to be caught as well.
  if (aufschlag >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  return static_cast<int>(aufschlag);
}

int CGebaeude::getAktuellenUnterhaltProTag()
{
  int unterhalt = mUnterhalt;
  if (mpGebaeudeTyp->istFeriantenInformation() && mpBesitzer != nullptr)
  {
    const int anzahlTIs = static_cast<int>(mpBesitzer->getFeriantenInformationenListe().size());
    // The more TIs the owner has, the dearer each becomes: with upkeep 100 and two TIs in the
    // list, this one costs 300 a day plus the conflict surcharge.
    unterhalt = unterhalt * (anzahlTIs + 1) + getKonfliktAufschlagProTag();
  }
  return unterhalt;
}

void CGebaeude::anmeldenAnZeit()
{
  // mpTagesBehandler stands for both registrations. If it is set the call does nothing, so placing
  // a building again cannot make it pay its upkeep twice a day.
  if (mpTagesBehandler || istNullGebaeude() || mpGebaeudeTyp->istNullGebaeudeTyp() || !existiertSimulation())
    return;
  mpTagesBehandler = std::make_unique<CEreignisBehandler0<CGebaeude>>(this, &CGebaeude::wennNeuerTag);
  getSimulation().anmeldenAnEreignisNeuerTag(mpTagesBehandler.get());
  mpWochenBehandler = std::make_unique<CEreignisBehandler0<CGebaeude>>(this, &CGebaeude::wennEndeDerWoche);
  getSimulation().anmeldenAnEreignisEndeDerWoche(mpWochenBehandler.get());
}

void CGebaeude::abmeldenVonZeit()
{
  // The two handlers are made and freed together, so testing one is enough.
  if (!mpTagesBehandler)
    return;
  // When the simulation has gone there is nothing to sign off from, and the handlers are simply
  // freed.
  if (existiertSimulation())
  {
    getSimulation().abmeldenVonEreignisNeuerTag(mpTagesBehandler.get());
    getSimulation().abmeldenVonEreignisEndeDerWoche(mpWochenBehandler.get());
  }
  mpTagesBehandler.reset();
  mpWochenBehandler.reset();
}

void CGebaeude::wennNeuerTag()
{
  const int unterhalt = getAktuellenUnterhaltProTag();
  // The integer division drops any remainder. The event below gets this amount as it is, while the
  // accounts get it with negative values cut to 0.
  const int betrag = mStillgelegt ? unterhalt / mcStillgelegterUnterhaltDivisor : unterhalt;
  const auto ausgabe = static_cast<std::uint32_t>(std::max(betrag, 0));
  mGebaeudeKonto.Ausgeben(ausgabe);
  if (existiertSimulation())
    getSimulation().loeseEreignisAusGeldFuerGebaeudeAusgegeben(*this, betrag);
  // Being closed costs 5 points a day and being scared another 10 further down, with setRuf
  // stopping at 0. A building that is both goes from 12 to 7 and then to 0, and the reputation
  // event fires twice.
  if (mStillgelegt)
    setRuf(getRuf() - ckGebaeudeRufVerlustStillgelegt);
  if (mpBesitzer != nullptr && !mpBesitzer->istDummySpieler())
    mpBesitzer->getKonto().Ausgeben(ausgabe);
  // The step is chosen by the quota before the rise; a quota exactly on the threshold still gets
  // mcTierQuotenHebeWertHoch.
  if (hatTierWelt())
    hebeTierQuote(getTierQuote() <= mcTierQuotenSchwellWertZumHeben ? mcTierQuotenHebeWertHoch
                                                                      : mcTierQuotenHebeWertNiedrig);
  if (istVerschreckt())
    setRuf(getRuf() - ckGebaeudeRufVerlustVerschreckt);
}

void CGebaeude::wennEndeDerWoche()
{
  // The week's account must be added to the total and copied before setStartGeld changes it at the
  // end, or the week would be missing from both.
  mGebaeudeKontoSeitEroeffnung += mGebaeudeKonto;
  mGebaeudeKontoLetzteWoche = mGebaeudeKonto;
  if (mpBesucherStatistik)
    mpBesucherStatistik->setzeWocheWeiter();
  mGebaeudeKonto.setStartGeld(0);
}

bool CGebaeude::kannAbgerissenWerden() const
{
  // Just an answer: the destructor does not ask this question, so whoever demolishes a building
  // has to ask it first.
  return CBus::keinBusFaehrtDiesesGebaeudeAn(*this) && CBerater::keinBeraterBewirbtDiesesGebaeude(*this);
}

// --- reputation and satisfaction -----------------------------------------------------------------

void CGebaeude::setRuf(float ruf)
{
  // Limits the value to 0 up to 100. The comparison is written so that a value that is not a
  // number falls to the minimum.
  float wert = ckGebaeudeRufMinimum < ruf ? ruf : ckGebaeudeRufMinimum;
  if (ckGebaeudeRufMaximum < wert)
    wert = ckGebaeudeRufMaximum;
  // The test comes after the limiting, so a loss at 0 or a gain at 100 fires no event.
  if (wert == mRuf)
    return;
  mRuf = wert;
  ereignisRufGeaendert().feuern(this);
}

float CGebaeude::getRufMitWerbung()
{
  float ruf = getRuf();
  // Adds the general advertisements for this answer only; mRuf stays as it is. The sum is capped
  // at the top, so 95 with an effect of 10 gives 100.
  for (const AWerbung * werbung : mAllgemeineWerbungen)
    ruf += werbung->getAllgemeineWirkung();
  return std::min(ruf, ckGebaeudeRufMaximum);
}

// Adding one half before cutting rounds to the nearest whole number, since the reputation is not
// negative: 49.5 gives 50, 49.4 gives 49.
int CGebaeude::getRufAlsInt() const { return static_cast<int>(getRuf() + 0.5f); }

int CGebaeude::getRufMitWerbungAlsInt() { return static_cast<int>(getRufMitWerbung() + 0.5f); }

float CGebaeude::getStrandGebaeudeZufriedenheitsQuote()
{
  // -1 lies outside the range of real quotas and tells the caller that this type has none.
  if (!mpGebaeudeTyp->istWeltenSpezifisch())
    return -1.0f;
  IUrlaubsWelt * welt = existiertSimulationsParameter() ? getUrlaubsWelt() : nullptr;
  if (welt != nullptr && welt->getWeltName() == "StrandWelt" && existiertSimulation() && getMap() != nullptr)
  {
    // Counts the beach fields under the building. With 10 of 20 fields on the beach the share is
    // 10 * 10 / 20 = 5, and the base of 10 makes it 15. Before the quota factor, results run from
    // 10 without any beach to 20 on beach alone.
    const CBauFlaeche flaeche(getMap(), *this);
    const int strand = flaeche.getAnzahlFelderMitUntergrund(static_cast<unsigned char>(mcUA_TopStrand));
    const int flaecheGesamt = flaeche.getAusdehnungNO() * flaeche.getAusdehnungSO();
    // An area without fields counts as having no beach.
    const float anteil = flaecheGesamt > 0 ? ckGebaeudeStrandQuoteFaktor * static_cast<float>(strand) / flaecheGesamt : 0.0f;
    return std::min(ckGebaeudeRufMaximum, (anteil + ckGebaeudeStrandQuoteBasis) * getBeeinflussungsFaktorDurchTierQuote());
  }
  return std::min(ckGebaeudeRufMaximum, getBeeinflussungsFaktorDurchTierQuote() * ckGebaeudeQuoteAusserhalbDesStrandes);
}

// --- spying, scaring, sabotage, animal quota -----------------------------------------------------

bool CGebaeude::istSabotiert() const
{
  // The wandering site's type is "wanderbaustelle"; older texts spell it with a capital.
  const std::string & typ = mpGebaeudeTyp->getName();
  // Covers more than the scared state: a building that is being spied on counts too, and so does a
  // wandering site at any time.
  return istVerschreckt() || !mAusspionierendeSpieler.empty() || typ == "wanderbaustelle" || typ == "Wanderbaustelle";
}

void CGebaeude::setAusspionierenderSpieler(ISpieler * spieler)
{
  mAusspionierendeSpieler.insert(spieler);
  ereignisSabotageSpionageGeaendert().feuern(this);
}

void CGebaeude::entferneAusspionierendeSpieler()
{
  ereignisSabotageSpionageGeaendert().feuern(this);
  mAusspionierendeSpieler.clear();
}

bool CGebaeude::istEinsehbarFuer(ISpieler * spieler) const
{
  // Matches the exact player object; the owner needs no entry in the set.
  return mAusspionierendeSpieler.count(spieler) > 0 || spieler == mpBesitzer;
}

void CGebaeude::setVerschrecktVon(ISpieler * spieler)
{
  ereignisSabotageSpionageGeaendert().feuern(this);
  mVerschreckendeSpieler.insert(spieler);
}

void CGebaeude::entferneVerschrecktSein()
{
  mVerschreckendeSpieler.clear();
  ereignisSabotageSpionageGeaendert().feuern(this);
}

bool CGebaeude::hatTierWelt() const
{
  // getUrlaubsWelt is called only when the parameters exist, and the world itself may still be
  // null.
  if (!mpGebaeudeTyp->istWeltenSpezifisch() || !existiertSimulationsParameter())
    return false;
  const IUrlaubsWelt * welt = getUrlaubsWelt();
  return welt != nullptr && welt->getTyp() == UW_SafariWelt;
}

float CGebaeude::getBeeinflussungsFaktorDurchTierQuote() const
{
  if (!hatTierWelt())
    return 1.0f;
  const float quote = getTierQuote();
  // Both limits belong to the step below them, and the lower one has to be tested first. Worlds
  // without animals have already left with the neutral factor 1.
  if (quote <= mcBeduerfnisTierQuotenBeduerfnisUntereGrenze)
    return mcBeduerfnisTierQuotenBeduerfnisNiedrigerFaktor;
  if (quote <= mcBeduerfnisTierQuotenBeduerfnisObereGrenze)
    return mcBeduerfnisTierQuotenBeduerfnisMittlererFaktor;
  return mcBeduerfnisTierQuotenBeduerfnisHoherFaktor;
}

void CGebaeude::hebeTierQuote(float betrag)
{
  // Guards the upper end only, so the amount must not be negative. Unlike setRuf this fires the
  // event even if the quota was at 100 already.
  mTierQuote = std::min(100.0f, mTierQuote + betrag);
  ereignisTierQuoteGeaendert().feuern(this);
}

void CGebaeude::senkTierQuote(float betrag)
{
  // The counterpart guards the lower end only, and a negative amount could push the quota past
  // 100.
  mTierQuote = std::max(0.0f, mTierQuote - betrag);
  ereignisTierQuoteGeaendert().feuern(this);
}

// --- advertising ---------------------------------------------------------------------------------

void CGebaeude::loescheWerbung(AWerbung * werbung)
{
  // Asked before the delete, after which the pointer must not be used.
  if (werbung->istLokaleWerbung())
    mHatLokaleWerbung = false;
  // The advertisement is in one of the two lists; removing it from the other does nothing. Both
  // come before the delete, so that listeners to the event find no dangling entry.
  mAllgemeineWerbungen.remove(werbung);
  mSpezielleWerbungen.remove(werbung);
  delete werbung;
  ereignisWerbungHatSichGeaendert().feuern(this);
}

void CGebaeude::nimmWerbungAuf(AWerbung * werbung)
{
  // From here on the building owns the advertisement, and loescheWerbung frees it. Whatever is not
  // WA_Allgemein goes into the special list, which affects the demands and not the reputation.
  if (werbung->getArt() == WA_Allgemein)
    mAllgemeineWerbungen.push_back(werbung);
  else
    mSpezielleWerbungen.push_back(werbung);
  ereignisWerbungHatSichGeaendert().feuern(this);
}

AWerbung * CGebaeude::setzeLokaleWerbung(TWerbeArten art)
{
  // One local advertisement at a time: a second request makes nothing and returns null, so callers
  // have to test the result.
  if (hatSchonLokaleWerbung())
    return nullptr;
  // Without a simulation there is no clock to read, and the start time is 0. The pointer returned
  // is only lent: it becomes invalid when the advertisement expires.
  AWerbung * werbung = new CWerbungLokal(art, existiertSimulation() ? getZeitInSchritten() : 0);
  nimmWerbungAuf(werbung);
  return werbung;
}

AWerbung * CGebaeude::setzeFlughafenWerbung(TWerbeArten art)
{
  // No test for an existing advertisement here, so several can run side by side and their effects
  // add up.
  AWerbung * werbung = new CWerbungFlughafen(art, existiertSimulation() ? getZeitInSchritten() : 0);
  nimmWerbungAuf(werbung);
  return werbung;
}

AWerbung * CGebaeude::setzeFeriantenInfoWerbung(TWerbeArten art)
{
  AWerbung * werbung = new CWerbungTI(art, existiertSimulation() ? getZeitInSchritten() : 0);
  nimmWerbungAuf(werbung);
  return werbung;
}

bool CGebaeude::hatSchonLokaleWerbung() const
{
  // Asks the advertisements themselves and does not rely on mHatLokaleWerbung.
  for (const std::list<AWerbung *> * liste : {&mSpezielleWerbungen, &mAllgemeineWerbungen})
    for (const AWerbung * werbung : *liste)
      if (werbung->istLokaleWerbung())
        return true;
  return false;
}

bool CGebaeude::istBeworben()
{
  if (hatSchonLokaleWerbung())
    return true;
  // For a TI or the airport any advertisement counts, for other buildings just a local one.
  if (mpGebaeudeTyp->istFeriantenInformation() || mpGebaeudeTyp->istFlughafen())
    return hatIrgendeineWerbung();
  return false;
}

TAnsprueche<int> CGebaeude::getAnspruecheMitWerbung()
{
  constexpr int ckHoechsterAnspruch = 5;
  TAnsprueche<int> ansprueche = mpGebaeudeTyp->getAnsprueche();
  for (const AWerbung * werbung : mSpezielleWerbungen)
  {
    const TAnsprueche<int> zusatz = werbung->getAnsprueche();
    // The cap applies after each advertisement: a demand of 3 with additions of 1 and 4 goes to 4
    // and then to 5, not 8. The type's own demands are untouched, since this works on a copy.
    for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
      ansprueche.set(i, std::min(ansprueche.get(i) + zusatz.get(i), ckHoechsterAnspruch));
  }
  return ansprueche;
}

TAnsprueche<int> CGebaeude::getWerbeEffekt()
{
  const TAnsprueche<int> mitWerbung = getAnspruecheMitWerbung();
  const TAnsprueche<int> & grund = mpGebaeudeTyp->getAnsprueche();
  TAnsprueche<int> effekt;
  // Gives what the cap lets through, not the sum of the additions: a demand of 4 with an addition
  // of 3 reaches 5, so the effect is 1.
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
    effekt.set(i, mitWerbung.get(i) - grund.get(i));
  return effekt;
}

void CGebaeude::wennTakt() { raeumeWerbungAuf(); }

void CGebaeude::raeumeWerbungAuf()
{
  if (!hatIrgendeineWerbung() || !existiertSimulation())
    return;
  // Collected first and deleted afterwards, because loescheWerbung takes entries out of the lists
  // being walked here.
  std::vector<AWerbung *> abgelaufen;
  for (const std::list<AWerbung *> * liste : {&mSpezielleWerbungen, &mAllgemeineWerbungen})
    for (AWerbung * werbung : *liste)
      if (!werbung->istAktiv(getZeitInSchritten()))
        abgelaufen.push_back(werbung);
  for (AWerbung * werbung : abgelaufen)
    loescheWerbung(werbung);
}

// --- the class-wide events -----------------------------------------------------------------------

CGebaeudeEreignis & CGebaeude::klassenEreignis(EKlassenEreignis art)
{
  // Made on first use and shared by all buildings. The enumeration value is the index and Anzahl
  // the size, so a new kind of event has to be listed before Anzahl.
  static std::array<CGebaeudeEreignis, static_cast<std::size_t>(EKlassenEreignis::Anzahl)> ereignisse;
  return ereignisse[static_cast<std::size_t>(art)];
}

// These registrations hold for the whole class: a listener is called for any building and has to
// look at the building passed along to see which one it was.
void CGebaeude::anmeldenAnTierQuoteHatSichVeraendert(TVerbindung * v) { ereignisTierQuoteGeaendert().anmelden(v); }
void CGebaeude::abmeldenVonTierQuoteHatSichVeraendert(TVerbindung * v) { ereignisTierQuoteGeaendert().abmelden(v); }
void CGebaeude::anmeldenAnRufAenderung(TVerbindung * v) { ereignisRufGeaendert().anmelden(v); }
void CGebaeude::abmeldenVonRufAenderung(TVerbindung * v) { ereignisRufGeaendert().abmelden(v); }
void CGebaeude::anmeldenAnSabotageSpionageAenderung(TVerbindung * v) { ereignisSabotageSpionageGeaendert().anmelden(v); }
void CGebaeude::abmeldenVonSabotageSpionageAenderung(TVerbindung * v)
{
  ereignisSabotageSpionageGeaendert().abmelden(v);
}
void CGebaeude::anmeldenAnWerbungHatSichVeraendert(TVerbindung * v) { ereignisWerbungHatSichGeaendert().anmelden(v); }
void CGebaeude::abmeldenVonWerbungHatSichVeraendert(TVerbindung * v) { ereignisWerbungHatSichGeaendert().abmelden(v); }
void CGebaeude::anmeldenAnEreignisGebaeudeWirdZerstoert(TVerbindung * v) { ereignisGebaeudeWirdZerstoert().anmelden(v); }
void CGebaeude::abmeldenVonEreignisGebaeudeWirdZerstoert(TVerbindung * v)
{
  ereignisGebaeudeWirdZerstoert().abmelden(v);
}

// --- the text form -------------------------------------------------------------------------------

void CGebaeude::speicher(std::ostream & aus) const { aus << *this << " [ "; }

void CGebaeude::leseIdentifikator(std::istream & ein, CGebaeudeID & id)
{
  std::string wort;
  // When nothing is left to read the stream has failed already, and id keeps its value.
  if (!(ein >> wort))
    return;
  std::istringstream zahl(wort);
  // Reading raises the building counter past the number, so new buildings never take it.
  CID gelesen(zahl, CGebaeudeID::getTopper());
  // The word has to begin with # and be used up completely: 17 is refused for the missing sign and
  // #17x for its tail.
  if (!zahl || zahl.peek() != std::char_traits<char>::eof() || wort[0] != '#')
  {
    CLog::fehler("Gebaeude: \"" + wort + "\" ist kein Identifikator");
    ein.setstate(std::ios::failbit);
    return;
  }
  // Assigned through the CID part, because a CID is what was read.
  static_cast<CID &>(id) = gelesen;
}

void CGebaeude::leseSpielerMenge(std::istream & ein, TSpielerMenge & menge)
{
  leseKlammerListe(ein, [&]() {
    const ISpieler * spieler = nullptr;
    if (!(ein >> spieler))
      return false;
    // Players are read as const pointers while the set holds plain ones, hence the cast.
    menge.insert(const_cast<ISpieler *>(spieler));
    return true;
  });
}

void CGebaeude::leseWerbungsListe(std::istream & ein, std::list<AWerbung *> & liste)
{
  // Fills the list directly and not through nimmWerbungAuf, so a load fires no advertising event.
  // The building owns what is read here as well.
  leseKlammerListe(ein, [&]() {
    AWerbung * werbung = nullptr;
    if (!(ein >> werbung))
      return false;
    // An advertisement the save game does not hold is logged by the reader and left out.
    if (werbung != nullptr)
      liste.push_back(werbung);
    return true;
  });
}

std::ostream & operator<<(std::ostream & aus, const CGebaeude & g)
{
  // Writes the ID and then the fields between round brackets. Nothing in the text names a field
  // and operator>> goes by position, so a change here needs the same change there.
  aus << g.mGebaeudeID.getText() << " ( " << g.mpGebaeudeTyp << ' ';
  const ISpieler * besitzer = g.mpBesitzer;
  aus << besitzer << ' ' << g.mAuslastung << ' ' << g.mKoordinate << ' ' << g.mRuf << ' ';
  // A missing statistic still writes a full value; leaving it out would shift the fields behind
  // it.
  if (g.mpAuslastungsStatistik)
    aus << *g.mpAuslastungsStatistik;
  else
    aus << "0 1 20 [ [ 0 0 0 0  ]  ] "; // the text of a value that never sampled
  aus << ' ';
  if (g.mpBesucherStatistik)
    aus << *g.mpBesucherStatistik;
  else
    aus << CStatistikWertGebaeudeBesucher(nullptr);
  aus << ' ';
  // Spies first, scarers second: the text does not tell the two sets apart, so the reader has to
  // keep this order.
  for (const CGebaeude::TSpielerMenge * menge : {&g.mAusspionierendeSpieler, &g.mVerschreckendeSpieler})
  {
    aus << "{ ";
    for (const ISpieler * spieler : *menge)
      aus << spieler << ' ';
    aus << " } ";
  }
  aus << g.mTierQuote << ' ' << g.mGebaeudeKonto << ' ' << g.mGebaeudeKontoLetzteWoche << ' '
      << g.mGebaeudeKontoSeitEroeffnung << ' ' << g.mEintrittsPreis << ' ';
  speicher(aus, g.mHatLokaleWerbung);
  speicher(aus, g.mStillgelegt);
  aus << g.mUnterhalt << ' ';
  for (const std::list<AWerbung *> * liste : {&g.mSpezielleWerbungen, &g.mAllgemeineWerbungen})
  {
    aus << "{ ";
    for (const AWerbung * werbung : *liste)
      aus << werbung << ' ';
    aus << " } ";
  }
  // Level and jobs are saved as numbers, which makes the enumerators' values part of the save
  // format.
  return aus << static_cast<int>(g.mPreisNiveau) << ' ' << static_cast<int>(g.mBeraterJob) << ' '
             << static_cast<int>(g.mSpionJob) << ' ' << " ) ";
}

std::istream & operator>>(std::istream & ein, CGebaeude & g)
{
  // The ID comes first because the messages about bad values name the building by it. A failure
  // does not end the function at once: later steps test the stream, and the caller has to look at
  // its state.
  CGebaeude::leseIdentifikator(ein, g.mGebaeudeID);
  char marke = 0;
  ein >> marke;
  const CGebaeudeTyp * typ = nullptr;
  // If the type cannot be read the building keeps the one it had, the null type for a building
  // made from a save.
  if (ein >> typ)
  {
    g.mpGebaeudeTyp = typ;
    g.EintrittsPreisNeuBestimmen();
  }
  const ISpieler * besitzer = nullptr;
  if (ein >> besitzer)
    g.mpBesitzer = const_cast<ISpieler *>(besitzer);
  std::int32_t auslastung = 0;
  // The occupancy is cut to the capacity, so the type must have been read before: a saved 30 with
  // capacity 20 becomes 20. The inner max keeps the upper limit from falling below the lower one,
  // which clamp does not allow.
  if (ein && leseZahlImBereich(ein, auslastung, 0, std::numeric_limits<std::int32_t>::max(),
                               "Gebaeude " + g.mGebaeudeID.getText() + ": die Auslastung"))
    g.mAuslastung = std::clamp(auslastung, 0, std::max(0, g.getKapazitaet()));
  if (ein >> g.mKoordinate && CSpielstandPruefung::istAktiv())
    CSpielstandPruefung::pruefeFeld(ein, g.mKoordinate, "Gebaeude " + g.mGebaeudeID.getText());
  const std::string wer = "Gebaeude " + g.mGebaeudeID.getText() + ": ";
  float ruf = 0.0f;
  if (ein && leseZahlImBereich(ein, ruf, ckGebaeudeRufMinimum, ckGebaeudeRufMaximum, wer + "der Ruf"))
    g.mRuf = ruf;
  // Read into the building's own value, which keeps sampling where the saved week left off. A building
  // made from the save has none yet: it gets its sampling value here, as a placed one has, or the
  // saved history would be dropped and the building would never be sampled again.
  if (!g.mpAuslastungsStatistik && !g.mpGebaeudeTyp->istNullGebaeudeTyp())
    g.mpAuslastungsStatistik = std::make_unique<CStatistikWertGebaeudeAuslastungEinzeln>(&g);
  // A null building has nowhere to keep the value but must still read past its text, so a local
  // object takes it and is dropped.
  if (g.mpAuslastungsStatistik)
    ein >> *g.mpAuslastungsStatistik;
  else
    CStatistikWertGebaeudeAuslastungEinzeln ueberlesen(ein, &g);
  // Replaced only while the stream is good, so a failed load does not swap the old statistic for a
  // half-read one.
  if (ein)
    g.mpBesucherStatistik = std::make_unique<CStatistikWertGebaeudeBesucher>(ein, &g);
  CGebaeude::leseSpielerMenge(ein, g.mAusspionierendeSpieler);
  CGebaeude::leseSpielerMenge(ein, g.mVerschreckendeSpieler);
  float quote = 0.0f;
  if (ein && leseZahlImBereich(ein, quote, 0.0f, 100.0f, wer + "die Tierquote"))
    g.mTierQuote = quote;
  ein >> g.mGebaeudeKonto >> g.mGebaeudeKontoLetzteWoche >> g.mGebaeudeKontoSeitEroeffnung;
  // Overrides the price worked out from the type above. When the building is being made from a
  // save, richteEin works it out once more with the price level read below.
  if (ein)
    leseZahlImBereich(ein, g.mEintrittsPreis, 0, std::numeric_limits<std::int32_t>::max(), wer + "der Eintrittspreis");
  lade(ein, g.mHatLokaleWerbung);
  lade(ein, g.mStillgelegt);
  if (ein)
    leseZahlImBereich(ein, g.mUnterhalt, 0, std::numeric_limits<std::int32_t>::max(), wer + "der Unterhalt");
  CGebaeude::leseWerbungsListe(ein, g.mSpezielleWerbungen);
  CGebaeude::leseWerbungsListe(ein, g.mAllgemeineWerbungen);
  // Read into local numbers first: level and jobs are taken over together, once all three are in
  // range and the closing mark has been read. If anything fails the building keeps its earlier
  // values.
  int niveau = 0, beraterJob = 0, spionJob = 0;
  if (!ein || !leseZahlImBereich(ein, niveau, PN_Niedrig, PN_Hoch, wer + "das Preisniveau") ||
      !leseZahlImBereich(ein, beraterJob, Stilllegung, KeinBeraterJob, wer + "der Auftrag des Beraters") ||
      !leseZahlImBereich(ein, spionJob, SJ_Ausspionieren, SJ_KeinSpionJob, wer + "der Auftrag des Spions") ||
      !(ein >> marke))
    return ein;
  g.mPreisNiveau = static_cast<TPreisniveau>(niveau);
  g.mBeraterJob = static_cast<TBeraterJobs>(beraterJob);
  g.mSpionJob = static_cast<TSpionJobs>(spionJob);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const std::list<CGebaeude *> & gebaeude)
{
  aus << "{\n";
  // Entries are dereferenced without a test, so the list must not hold null.
  for (const CGebaeude * g : gebaeude)
    aus << *g << ' ';
  return aus << "\n}\n";
}
