#pragma once

#include "foundation/CProdukt.h"
#include "foundation/ISchnittstelle.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/NorveltAPI.h"
#include "simulation/guests/TAnsprueche.h"
#include "simulation/buildings/TPreisniveau.h"
#include "simulation/staff/TBeraterJobs.h"
#include "simulation/staff/TSpionJobs.h"

#include <iosfwd>
#include <string>

class AWerbung;
class CGebaeude;
class CGebaeudeTyp;
class CGeld;
class CID;
class CKoordinate;
class CStatistikWertGebaeudeBesucher;
class CStatistikWertGebaeudeAuslastungEinzeln;
class CUrlauber;
class CWegeKnoten;
class IMobil;
class ISpieler;

// A building as the rest of the simulation sees it: the building itself, its add-ons, or the null
// building that stands on every empty field. Add-ons pass every operation on to the building they
// wrap unless they answer it themselves.
class NORVELT_API IGebaeude : public CProdukt, public ISchnittstelle
{
public:
  ~IGebaeude() override = default;

  // The node at which moving objects of that access kind enter and leave the building, or null;
  // only the access add-ons have one.
  virtual CWegeKnoten * getZugangsKnoten(const std::string & zugangsArt) const = 0;
  // The access node for the moving object's own access kind, or null.
  virtual CWegeKnoten * getZugangsKnotenFuerMobil(const IMobil & mobil) const = 0;
  // Whether the building offers an access of that name ("KfzZugang" and the like).
  virtual bool hatZugang(const std::string & zugangsName) const = 0;
  // Spied on, scared, or a wandering site.
  virtual bool istSabotiert() const = 0;
  virtual const CID & getGebaeudeID() const = 0;
  virtual bool getUntergrundWirdBenoetigt() const = 0;
  virtual bool istBaubarAufUntergrund(unsigned int untergrund) const = 0;
  virtual bool istBaubarAufHoehenStufe(int hoehe) const = 0;
  // 0 (green, nearly full) to 4 (red, nearly empty).
  virtual int getAuslastungsKategorie() = 0;
  // Extents in fields along the south-east and the north-east axis.
  virtual int getAusdehnungSO() const = 0;
  virtual int getAusdehnungNO() const = 0;
  virtual bool istGebaeudeTyp(const CGebaeudeTyp & typ) const = 0;
  virtual const CGebaeudeTyp & getGebaeudeTyp() const = 0;
  virtual const std::string & getName() const = 0;
  virtual int getKapazitaet() const = 0;
  // The anchor: the building's west corner field.
  virtual const CKoordinate & getKoordinate() const = 0;
  virtual bool istNullGebaeude() const = 0;
  // Airports and national-park towers.
  virtual bool istUnzerstoerbar() const = 0;
  virtual bool istBaustelle() const = 0;
  // Placed once the anchor differs from (0,0).
  virtual bool istPlatziert() const = 0;
  virtual bool istStillgelegt() const = 0;
  // Removes the advertisement from the building and deletes it.
  virtual void loescheWerbung(AWerbung * werbung) = 0;
  // A local advertisement runs; an airport or information office counts with any advertisement.
  virtual bool istBeworben() = 0;
  // The type's demand values raised by every special advertisement, each value at most 5.
  virtual TAnsprueche<int> getAnspruecheMitWerbung() = 0;
  // What the advertising adds to the type's demand values.
  virtual TAnsprueche<int> getWerbeEffekt() = 0;
  // The innermost building behind any add-ons.
  virtual CGebaeude * getGrundGebaeude() = 0;
  // The owner's nearest open information office whose catchment holds the building, leaving one
  // out (null: none); null without owner or without such an office.
  virtual IGebaeude * getNaechsteTI(IGebaeude * auszulassen) = 0;
  virtual IGebaeude * getNaechsteTI() = 0;
  // The running week, the last completed week, and all completed weeks since opening.
  virtual CGeld & getGebaeudeKonto() = 0;
  virtual CGeld & getGebaeudeKontoLetzteWoche() = 0;
  virtual CGeld & getGebaeudeKontoSeitEroeffnung() = 0;
  // 0 to 100.
  virtual float getTierQuote() const = 0;
  // What the animal quota makes of the satisfaction: 0.0, 0.5 or 1.0; 1.0 without animals.
  virtual float getBeeinflussungsFaktorDurchTierQuote() const = 0;
  // -1.0 for a type that is not bound to its setting.
  virtual float getStrandGebaeudeZufriedenheitsQuote() = 0;
  virtual int getEintrittsPreis() const = 0;
  virtual TPreisniveau getPreisNiveau() = 0;
  virtual int getBauPreis() const = 0;
  virtual void erhoehePreisNiveau() = 0;
  virtual void senkePreisNiveau() = 0;
  // The payer's money pays the entrance price into the week account and to the owner; a guest's
  // visit is also counted. The guest may be null.
  virtual void bezahle(CGeld & geldDesZahlers, CUrlauber * urlauber) = 0;
  // A setting-bound type in the safari setting.
  virtual bool hatTierWelt() const = 0;
  virtual TBeraterJobs getBeraterJob() = 0;
  virtual TSpionJobs getSpionJob() = 0;
  virtual void setBeraterJob(TBeraterJobs job) = 0;
  virtual void setSpionJob(TSpionJobs job) = 0;
  virtual ISpieler * getBesitzer() const = 0;
  virtual bool hatBesitzer() const = 0;
  virtual int getAuslastung() const = 0;
  // 0 to 100.
  virtual float getRuf() const = 0;
  // With the general advertising, at most 100.
  virtual float getRufMitWerbung() = 0;
  // Rounded half up.
  virtual int getRufAlsInt() const = 0;
  virtual int getRufMitWerbungAlsInt() = 0;
  // Null for a building of the null type.
  virtual const CStatistikWertGebaeudeBesucher * getBesucherStatistik() const = 0;
  virtual const CStatistikWertGebaeudeAuslastungEinzeln * getAuslastungsStatistik() const = 0;
  virtual void setVerschrecktVon(ISpieler * spieler) = 0;
  virtual void entferneVerschrecktSein() = 0;
  virtual bool istVerschrecktVon(ISpieler * spieler) const = 0;
  virtual bool istVerschreckt() const = 0;
  virtual int getAktuellenUnterhaltProTag() = 0;
  // Only for buildings with an owner.
  virtual int getKonfliktAufschlagProTag() = 0;
  virtual void setKoordinaten(const CKoordinate & koordinate) = 0;
  // Tells the simulation that the building changed hands.
  virtual void setBesitzer(ISpieler & besitzer) = 0;
  // Clamped to 0 and the capacity.
  virtual void setAuslastung(int auslastung) = 0;
  // Clamped to 0 and 100.
  virtual void setRuf(float ruf) = 0;
  virtual void Stillegen() = 0;
  virtual void StillegenAufheben() = 0;
  // No bus drives to the building and no advisor works in it.
  virtual bool kannAbgerissenWerden() const = 0;
  virtual void setAusspionierenderSpieler(ISpieler * spieler) = 0;
  virtual void entferneAusspionierendeSpieler() = 0;
  virtual bool istAusspioniert() const = 0;
  // The owner, and every player spying on the building.
  virtual bool istEinsehbarFuer(ISpieler * spieler) const = 0;
  virtual void setKompositum(IGebaeude & kompositum) = 0;
  // The outermost add-on that stands for the building.
  virtual IGebaeude & getKompositum() = 0;
  // Same identifier text.
  virtual bool operator==(const IGebaeude & anderes) const = 0;
  // The building's text form followed by " [ ".
  virtual void speicher(std::ostream & aus) const = 0;

protected:
  IGebaeude();
  IGebaeude(const IGebaeude &) = default;
  IGebaeude & operator=(const IGebaeude &) = default;

  virtual bool istGebaeudeDekorierer() const = 0;
  virtual bool istGebaeude() const = 0;

  // The factory tells the layers of its buildings apart when it recycles them.
  friend class CGebaeudeFabrik;
};

// A reference to a building: " #0 " for none, else the identifier and one blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const IGebaeude * gebaeude);
// Reads an identifier: "#0" gives none, else the outermost add-on of the building of that
// identifier. For an identifier of no existing building the caller chooses (see TVerweisLeser.h):
// commands refuse, save games keep the reference empty.
NORVELT_API std::istream & leseGebaeudeVerweis(std::istream & ein, const IGebaeude *& gebaeude,
                                               EVerweisOhneZiel ohneZiel);
// The save-game reading: a missing building is logged and gives none.
NORVELT_API std::istream & operator>>(std::istream & ein, const IGebaeude *& gebaeude);
