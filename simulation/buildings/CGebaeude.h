#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CKoordinate.h"
#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/CGebaeudeEreignis.h"
#include "simulation/buildings/CGebaeudeID.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/KGebaeude.h"
#include "simulation/factories/TIDMap.h"
#include "simulation/players/CGeld.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>
#include <set>

enum TWerbeArten : int;
class CGebaeudeFabrik;
class CStatistikWertGebaeudeBesucher;
class CStatistikWertGebaeudeAuslastungEinzeln;
class IFabrik;

// One building standing on the map, made from a building type: its owner, place, occupancy,
// prices, money, reputation, spying and scaring, animal quota and advertising. Every building
// that exists is in the class-wide list under its identifier, so that references read from a save
// game find it. Once placed (or read back placed) it pays its upkeep every day and closes its week
// account at every week's end.
class NORVELT_API CGebaeude : public IGebaeude,
                              public ASimulationsKlientIntern,
                              public KGebaeude,
                              public ASimulationsParameterKlient,
                              public KUntergrund,
                              public ASimulationsTaktKlient
{
public:
  // A new advertisement of the kind, from the current step, placed here and owned by the building.
  // A local one is refused (null) while the building holds a local one; the airport's and the
  // information office's are always taken.
  AWerbung * setzeLokaleWerbung(TWerbeArten art);
  AWerbung * setzeFlughafenWerbung(TWerbeArten art);
  AWerbung * setzeFeriantenInfoWerbung(TWerbeArten art);
  using TVerbindung = CGebaeudeEreignis::TVerbindung;

  explicit CGebaeude(const CGebaeudeTyp & typ);
  // Reads the text form. A damaged text fails the stream; the building is made and listed all the
  // same, with the fields read so far, and the caller sees the stream's state.
  explicit CGebaeude(std::istream & ein);
  CGebaeude(const CGebaeude &) = delete;
  CGebaeude & operator=(const CGebaeude &) = delete;
  ~CGebaeude() override;

  CWegeKnoten * getZugangsKnoten(const std::string &) const override { return nullptr; }
  CWegeKnoten * getZugangsKnotenFuerMobil(const IMobil &) const override { return nullptr; }
  bool hatZugang(const std::string & zugangsName) const override;
  bool istSabotiert() const override;
  const CID & getGebaeudeID() const override { return mGebaeudeID; }
  bool getUntergrundWirdBenoetigt() const override;
  bool istBaubarAufUntergrund(unsigned int untergrund) const override;
  bool istBaubarAufHoehenStufe(int hoehe) const override;
  int getAuslastungsKategorie() override;
  int getAusdehnungSO() const override;
  int getAusdehnungNO() const override;
  bool istGebaeudeTyp(const CGebaeudeTyp & typ) const override;
  const CGebaeudeTyp & getGebaeudeTyp() const override { return *mpGebaeudeTyp; }
  const std::string & getName() const override;
  int getKapazitaet() const override;
  const CKoordinate & getKoordinate() const override { return mKoordinate; }
  bool istNullGebaeude() const override { return false; }
  bool istUnzerstoerbar() const override;
  bool istBaustelle() const override;
  bool istPlatziert() const override;
  bool istStillgelegt() const override { return mStillgelegt; }
  void loescheWerbung(AWerbung * werbung) override;
  bool istBeworben() override;
  TAnsprueche<int> getAnspruecheMitWerbung() override;
  TAnsprueche<int> getWerbeEffekt() override;
  CGebaeude * getGrundGebaeude() override { return this; }
  IGebaeude * getNaechsteTI(IGebaeude * auszulassen) override;
  IGebaeude * getNaechsteTI() override { return getNaechsteTI(nullptr); }
  // The owner's nearest office whose catchment holds the field, not shut down; also for a building
  // not placed yet.
  static IGebaeude * getNaechsteTI(const ISpieler & besitzer, const CKoordinate & feld, const IGebaeude * auszulassen);
  CGeld & getGebaeudeKonto() override { return mGebaeudeKonto; }
  const CGeld & getGebaeudeKontoConst() const { return mGebaeudeKonto; }
  CGeld & getGebaeudeKontoLetzteWoche() override { return mGebaeudeKontoLetzteWoche; }
  CGeld & getGebaeudeKontoSeitEroeffnung() override { return mGebaeudeKontoSeitEroeffnung; }
  float getTierQuote() const override { return mTierQuote; }
  float getBeeinflussungsFaktorDurchTierQuote() const override;
  float getStrandGebaeudeZufriedenheitsQuote() override;
  int getEintrittsPreis() const override { return mEintrittsPreis; }
  TPreisniveau getPreisNiveau() override { return mPreisNiveau; }
  int getBauPreis() const override;
  void erhoehePreisNiveau() override;
  void senkePreisNiveau() override;
  void bezahle(CGeld & geldDesZahlers, CUrlauber * urlauber) override;
  bool hatTierWelt() const override;
  TBeraterJobs getBeraterJob() override { return mBeraterJob; }
  TSpionJobs getSpionJob() override { return mSpionJob; }
  void setBeraterJob(TBeraterJobs job) override { mBeraterJob = job; }
  void setSpionJob(TSpionJobs job) override { mSpionJob = job; }
  ISpieler * getBesitzer() const override { return mpBesitzer; }
  bool hatBesitzer() const override { return mpBesitzer != nullptr; }
  int getAuslastung() const override { return mAuslastung; }
  float getRuf() const override { return mRuf; }
  float getRufMitWerbung() override;
  int getRufAlsInt() const override;
  int getRufMitWerbungAlsInt() override;
  const CStatistikWertGebaeudeBesucher * getBesucherStatistik() const override { return mpBesucherStatistik.get(); }
  const CStatistikWertGebaeudeAuslastungEinzeln * getAuslastungsStatistik() const override
  {
    return mpAuslastungsStatistik.get();
  }
  void setVerschrecktVon(ISpieler * spieler) override;
  void entferneVerschrecktSein() override;
  bool istVerschrecktVon(ISpieler * spieler) const override { return mVerschreckendeSpieler.count(spieler) > 0; }
  bool istVerschreckt() const override { return !mVerschreckendeSpieler.empty(); }
  int getAktuellenUnterhaltProTag() override;
  int getKonfliktAufschlagProTag() override;
  // The surcharge of an office of that upkeep whose owner holds that many offices, over that many
  // conflict fields: what an office placed into a conflict will pay a day.
  static int berechneKonfliktAufschlagProTag(std::uint32_t anzahlTIs, int unterhalt, int konfliktFelder);
  // Places the building and, the first time, subscribes it to the calendar.
  void setKoordinaten(const CKoordinate & koordinate) override;
  void setBesitzer(ISpieler & besitzer) override;
  void setAuslastung(int auslastung) override;
  void setRuf(float ruf) override;
  void Stillegen() override { mStillgelegt = true; }
  void StillegenAufheben() override { mStillgelegt = false; }
  bool kannAbgerissenWerden() const override;
  void setAusspionierenderSpieler(ISpieler * spieler) override;
  void entferneAusspionierendeSpieler() override;
  bool istAusspioniert() const override { return !mAusspionierendeSpieler.empty(); }
  bool istEinsehbarFuer(ISpieler * spieler) const override;
  void setKompositum(IGebaeude & kompositum) override { mpKompositum = &kompositum; }
  IGebaeude & getKompositum() override { return *mpKompositum; }
  bool operator==(const IGebaeude & anderes) const override;
  void speicher(std::ostream & aus) const override;

  // The animal quota, kept within 0 and 100; every call fires the quota event.
  void hebeTierQuote(float betrag);
  void senkTierQuote(float betrag);
  // The calendar's day and week-end handlers.
  void wennNeuerTag();
  void wennEndeDerWoche();

  // The outermost add-on of the building with that identifier; none when no such building exists.
  static IGebaeude * getKompositum(const CID & id);
  static int getAnzahlGebaeude();
  // Every building that exists, by identifier text.
  static const TIDMap<CGebaeude> & getGebaeudeListe() { return gebaeudeListe(); }
  // Empties the list without deleting a building (tests, a new game).
  static void reset();
  // A player leaves: every building he spied out or scared names his heir instead, or nobody when
  // he has none, so that no building keeps, compares or saves a player who is gone.
  static void uebergebeSpielerMarken(const ISpieler & gehender, ISpieler * erbe);
  static void setFabrik(IFabrik * fabrik) { mspFabrik = fabrik; }
  static void setGebaeudeFabrik(CGebaeudeFabrik * fabrik) { mspGebaeudeFabrik = fabrik; }
  static CGebaeudeFabrik * getGebaeudeFabrik() { return mspGebaeudeFabrik; }

  static void anmeldenAnTierQuoteHatSichVeraendert(TVerbindung * verbindung);
  static void abmeldenVonTierQuoteHatSichVeraendert(TVerbindung * verbindung);
  static void anmeldenAnRufAenderung(TVerbindung * verbindung);
  static void abmeldenVonRufAenderung(TVerbindung * verbindung);
  static void anmeldenAnSabotageSpionageAenderung(TVerbindung * verbindung);
  static void abmeldenVonSabotageSpionageAenderung(TVerbindung * verbindung);
  static void anmeldenAnWerbungHatSichVeraendert(TVerbindung * verbindung);
  static void abmeldenVonWerbungHatSichVeraendert(TVerbindung * verbindung);
  static void anmeldenAnEreignisGebaeudeWirdZerstoert(TVerbindung * verbindung);
  static void abmeldenVonEreignisGebaeudeWirdZerstoert(TVerbindung * verbindung);

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CGebaeude & gebaeude);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CGebaeude & gebaeude);

protected:
  // A building whose identifier is fixed (the null building).
  CGebaeude(const CGebaeudeTyp & typ, const CGebaeudeID & id);

  bool istGebaeudeDekorierer() const override { return false; }
  bool istGebaeude() const override { return true; }

  void fuegeZuGebaeudeListe();
  // Takes over a newly placed advertisement: a general one joins the general list, any other the
  // special list; then the advertising event fires. The placing operations of the advertisement
  // kinds end here.
  void nimmWerbungAuf(AWerbung * werbung);
  // Only this building's own entry: a building read with an identifier already listed leaves the
  // listed one in place.
  void entferneAusGebaeudeListe();

private:
  // Orders players by identity, so that sets of them are walked alike on every peer.
  struct SSpielerOrdnung
  {
    bool operator()(const ISpieler * a, const ISpieler * b) const;
  };
  using TSpielerMenge = std::set<ISpieler *, SSpielerOrdnung>;

  virtual void setPreisNiveau(TPreisniveau niveau) { mPreisNiveau = niveau; }
  virtual void EintrittsPreisNeuBestimmen();

  // What both constructors do after the fields are set (or read).
  void richteEin(bool ausDemSpielstand);
  void wennTakt();
  void anmeldenAnZeit();
  void abmeldenVonZeit();
  // Removes every advertisement that has run out.
  void raeumeWerbungAuf();
  bool hatIrgendeineWerbung() const { return !mSpezielleWerbungen.empty() || !mAllgemeineWerbungen.empty(); }
  bool hatSchonLokaleWerbung() const;

  // The occupancy statistic's place in the text form: written empty, read and passed over, until
  // the building keeps that statistic.
  static void leseSpielerMenge(std::istream & ein, TSpielerMenge & menge);
  static void leseWerbungsListe(std::istream & ein, std::list<AWerbung *> & liste);
  static void leseIdentifikator(std::istream & ein, CGebaeudeID & id);

  static TIDMap<CGebaeude> & gebaeudeListe();
  enum class EKlassenEreignis { TierQuote, Ruf, SabotageSpionage, Werbung, Zerstoerung, Anzahl };
  static CGebaeudeEreignis & klassenEreignis(EKlassenEreignis art);
  static CGebaeudeEreignis & ereignisTierQuoteGeaendert() { return klassenEreignis(EKlassenEreignis::TierQuote); }
  static CGebaeudeEreignis & ereignisRufGeaendert() { return klassenEreignis(EKlassenEreignis::Ruf); }
  static CGebaeudeEreignis & ereignisSabotageSpionageGeaendert()
  {
    return klassenEreignis(EKlassenEreignis::SabotageSpionage);
  }
  static CGebaeudeEreignis & ereignisWerbungHatSichGeaendert() { return klassenEreignis(EKlassenEreignis::Werbung); }
  static CGebaeudeEreignis & ereignisGebaeudeWirdZerstoert() { return klassenEreignis(EKlassenEreignis::Zerstoerung); }

  float mTierQuote = 0.0f; // 0 to 100
  std::unique_ptr<CStatistikWertGebaeudeBesucher> mpBesucherStatistik; // null for the null type
  std::unique_ptr<CStatistikWertGebaeudeAuslastungEinzeln> mpAuslastungsStatistik; // null for the null type
  std::unique_ptr<CEreignisBehandler0<CGebaeude>> mpTagesBehandler;     // null until placed
  std::unique_ptr<CEreignisBehandler0<CGebaeude>> mpWochenBehandler;
  std::unique_ptr<CEreignisBehandler0<CGebaeude>> mpTaktBehandler;      // null without a clock
  IGebaeude * mpKompositum;                                             // not owned
  TSpielerMenge mAusspionierendeSpieler;                                // not owned
  TSpielerMenge mVerschreckendeSpieler;                                 // not owned
  const CGebaeudeTyp * mpGebaeudeTyp;                                   // not owned
  CKoordinate mKoordinate;
  std::int32_t mAuslastung = 0; // guests inside, 0 to the capacity
  float mRuf = 50.0f;           // 0 to 100
  ISpieler * mpBesitzer = nullptr;
  CGeld mGebaeudeKonto;               // the running week
  CGeld mGebaeudeKontoLetzteWoche;    // the last completed week
  CGeld mGebaeudeKontoSeitEroeffnung; // all completed weeks
  std::int32_t mEintrittsPreis = 0;
  bool mHatLokaleWerbung = false;
  bool mStillgelegt = false;
  std::int32_t mUnterhalt = 100; // per day
  TPreisniveau mPreisNiveau = PN_Mittel;
  std::list<AWerbung *> mSpezielleWerbungen;  // owned, kinds 1 to 4
  std::list<AWerbung *> mAllgemeineWerbungen; // owned, kind 0
  CGebaeudeID mGebaeudeID;
  TBeraterJobs mBeraterJob = KeinBeraterJob;
  TSpionJobs mSpionJob = SJ_KeinSpionJob;

  static inline IFabrik * mspFabrik = nullptr;
  static inline CGebaeudeFabrik * mspGebaeudeFabrik = nullptr;
};

// The building's text form, 25 fields from the identifier to " ) ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CGebaeude & gebaeude);
NORVELT_API std::istream & operator>>(std::istream & ein, CGebaeude & gebaeude);
// "{", each building's text form and a blank on a line, "}".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const std::list<CGebaeude *> & gebaeude);
