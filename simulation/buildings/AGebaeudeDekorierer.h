#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/IGebaeudeDekorierer.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/AWegeSystemKlient.h"

#include <iosfwd>
#include <map>
#include <string>

class IWegeSystem;

// What all add-ons share: the wrapped layer, to which every operation of the building is passed
// on unless an add-on answers it itself; the registry of add-on prototypes by name; the save text
// of a wrapped building. Each add-on class has one prototype, the first object constructed with its
// name; every add-on in the game is a clone of it. An add-on never deletes what it wraps: the
// building factory owns buildings and add-ons alike.
//
// Every layer of a building answers the identity of the building itself, so all of them compare
// equal, and all answer the outermost add-on as the building's composite.
class NORVELT_API AGebaeudeDekorierer : public IGebaeudeDekorierer, public ASimulationsKlientIntern
{
public:
  using TRegistrierung = std::map<std::string, IGebaeudeDekorierer *>;

  // Copies the wrapped layer only; registers nothing.
  AGebaeudeDekorierer(const AGebaeudeDekorierer & anderer);
  AGebaeudeDekorierer & operator=(const AGebaeudeDekorierer &) = delete;
  // A prototype takes its registry entry along, so the registry never points at nothing.
  ~AGebaeudeDekorierer() override;

  // A clone of the prototype registered under exactly that name; null (logged) for a name no
  // add-on class registered, which a broken data file or save game can hold.
  static IGebaeudeDekorierer * newGebaeudeDekorierer(const std::string & addOnName);
  // Reads the add-on name as one word, clones its prototype and lets the clone read its own data;
  // null (logged, stream failed) for an unregistered name or a failed read.
  static IGebaeudeDekorierer * newGebaeudeDekorierer(std::istream & ein);
  static bool istRegistriert(const std::string & addOnName);

  // The game's path system, as it registered itself; none while no game has one (a factory used
  // on its own), and then the add-ons that join paths build nothing.
  static bool existiertWegeSystem() { return AWegeSystemKlient::existiertWegeSystem(); }
  static IWegeSystem & getWegeSystem() { return AWegeSystemKlient::getWegeSystem(); }

  // The identity of the wrapped building, not the add-on's own.
  const CID & getID() const;

  bool hatZugang(const std::string & zugangsName) const override;
  CWegeKnoten * getZugangsKnoten(const std::string & zugangsName) const override;
  bool istSabotiert() const override;
  const CID & getGebaeudeID() const override;
  bool getUntergrundWirdBenoetigt() const override;
  bool istBaubarAufUntergrund(unsigned int untergrund) const override;
  bool istBaubarAufHoehenStufe(int hoehe) const override;
  int getAuslastungsKategorie() override;
  int getAusdehnungSO() const override;
  int getAusdehnungNO() const override;
  bool istGebaeudeTyp(const CGebaeudeTyp & typ) const override;
  const CGebaeudeTyp & getGebaeudeTyp() const override;
  const std::string & getName() const override;
  int getKapazitaet() const override;
  const CKoordinate & getKoordinate() const override;
  bool istNullGebaeude() const override;
  bool istUnzerstoerbar() const override;
  bool istBaustelle() const override;
  bool istPlatziert() const override;
  bool istStillgelegt() const override;
  void loescheWerbung(AWerbung * werbung) override;
  bool istBeworben() override;
  TAnsprueche<int> getAnspruecheMitWerbung() override;
  TAnsprueche<int> getWerbeEffekt() override;
  CGebaeude * getGrundGebaeude() override;
  IGebaeude * getNaechsteTI(IGebaeude * auszulassen) override;
  IGebaeude * getNaechsteTI() override;
  CGeld & getGebaeudeKonto() override;
  CGeld & getGebaeudeKontoLetzteWoche() override;
  CGeld & getGebaeudeKontoSeitEroeffnung() override;
  float getTierQuote() const override;
  float getBeeinflussungsFaktorDurchTierQuote() const override;
  float getStrandGebaeudeZufriedenheitsQuote() override;
  int getEintrittsPreis() const override;
  TPreisniveau getPreisNiveau() override;
  int getBauPreis() const override;
  void erhoehePreisNiveau() override;
  void senkePreisNiveau() override;
  void bezahle(CGeld & geldDesZahlers, CUrlauber * urlauber) override;
  bool hatTierWelt() const override;
  TBeraterJobs getBeraterJob() override;
  TSpionJobs getSpionJob() override;
  void setBeraterJob(TBeraterJobs job) override;
  void setSpionJob(TSpionJobs job) override;
  ISpieler * getBesitzer() const override;
  bool hatBesitzer() const override;
  int getAuslastung() const override;
  float getRuf() const override;
  float getRufMitWerbung() override;
  int getRufAlsInt() const override;
  int getRufMitWerbungAlsInt() override;
  const CStatistikWertGebaeudeBesucher * getBesucherStatistik() const override;
  const CStatistikWertGebaeudeAuslastungEinzeln * getAuslastungsStatistik() const override;
  void setVerschrecktVon(ISpieler * spieler) override;
  void entferneVerschrecktSein() override;
  bool istVerschrecktVon(ISpieler * spieler) const override;
  bool istVerschreckt() const override;
  int getAktuellenUnterhaltProTag() override;
  int getKonfliktAufschlagProTag() override;
  void setKoordinaten(const CKoordinate & koordinate) override;
  void setBesitzer(ISpieler & besitzer) override;
  void setAuslastung(int auslastung) override;
  void setRuf(float ruf) override;
  void Stillegen() override;
  void StillegenAufheben() override;
  bool kannAbgerissenWerden() const override;
  void setAusspionierenderSpieler(ISpieler * spieler) override;
  void entferneAusspionierendeSpieler() override;
  bool istAusspioniert() const override;
  bool istEinsehbarFuer(ISpieler * spieler) const override;
  void setKompositum(IGebaeude & kompositum) override;
  IGebaeude & getKompositum() override;
  // Asks this very object (so an add-on further in that answers it is found) with the moving
  // object's access kind.
  CWegeKnoten * getZugangsKnotenFuerMobil(const IMobil & mobil) const override;
  // Same building identifier text.
  bool operator==(const IGebaeude & anderes) const override;
  // The wrapped layer's text, then the add-on name, a blank, the add-on's own data and a blank.
  void speicher(std::ostream & aus) const override;

protected:
  // Registers the first object constructed under the name as the prototype of that name.
  explicit AGebaeudeDekorierer(const std::string & addOnName);

  void dekoriere(IGebaeude & komponente) override;
  IGebaeude * getDekorierteKomponente() const override { return mpDekorierteKomponente; }
  bool hatDekorierteKomponente() const { return mpDekorierteKomponente != nullptr; }
  bool istGebaeudeDekorierer() const override { return true; }
  bool istGebaeude() const override { return false; }

private:
  static TRegistrierung & mRegistrierung();

  IGebaeude * mpDekorierteKomponente = nullptr; // not owned; null in a prototype
};
