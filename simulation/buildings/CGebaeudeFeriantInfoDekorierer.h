#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/core/KStatistik.h"

#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <string>

class ISpieler;

// The add-on "FeriantenInformation" of an information office. It enters the office in its owner's
// list of offices (which the owner's building permission reads), and keeps the office's catchment
// list: every building of any player placed inside the office's catchment circle after the office
// itself, in the order they were placed, as long as it stands. The building window sums what a
// player's guests paid at those buildings. The lists of all offices are one block of the save game.
//
// The office is entered in the owner's list as the whole building (its outermost layer), also when
// this add-on is not the outermost one and when it was read from a save game, and it leaves that
// list while the whole building still stands.
class NORVELT_API CGebaeudeFeriantInfoDekorierer : public AGebaeudeDekorierer, public KStatistik
{
public:
  using TGebaeudeListe = std::list<const IGebaeude *>;

  CGebaeudeFeriantInfoDekorierer();
  // Copies the wrapped layer only: the copy is not subscribed and enters no list.
  CGebaeudeFeriantInfoDekorierer(const CGebaeudeFeriantInfoDekorierer & anderer);
  CGebaeudeFeriantInfoDekorierer & operator=(const CGebaeudeFeriantInfoDekorierer &) = delete;
  // Erases the office's list, leaves the owner's office list, ends both subscriptions.
  ~CGebaeudeFeriantInfoDekorierer() override;

  // Passes the owner on, starts the office's list, enters the office with the owner (leaving a
  // former owner's list first) and subscribes.
  void setBesitzer(ISpieler & besitzer) override;
  void setKompositum(IGebaeude & kompositum) override;
  IGebaeudeDekorierer * clone() const override { return new CGebaeudeFeriantInfoDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  // The owner reference and a blank.
  void speicherDekorierer(std::ostream & aus) const override;
  // Reads the owner, enters the office with that owner and subscribes. An owner "#0", or one no
  // player has, is logged and leaves the office without owner's list.
  void ladeDekorierer(std::istream & ein) override;

  // The catchment list of an office; an office without a list (never owned nor loaded) answers an
  // empty one.
  static const TGebaeudeListe & getGebaeudeImUmkreisDerTI(const IGebaeude & ti);
  // What the player's guests paid, over the whole game, at the buildings of the office's list:
  // each building once, information offices not at all.
  static int zaehleEinnahmenDurchUrlauberEinesSpielers(const IGebaeude & ti, const ISpieler * spieler);
  // "[ ", per office in key order its identity, " -> ", "{ ", each building reference and a
  // blank, " } ", then " ]".
  static void speicherAlleGebaeudeImUmkreisListen(std::ostream & aus);
  // Reads that block once all buildings exist; an office that has a list keeps it. A key or a
  // building that names no building is logged and left out; reading stops at the end of the input
  // or at the first unreadable part, with the stream failed.
  static void ladeAlleGebaeudeImUmkreisListen(std::istream & ein);
  // Every list (a new game, tests).
  static void loescheAlleGebaeudeImUmkreisListen();

protected:
  void dekoriere(IGebaeude & komponente) override;

private:
  using TListen = std::map<std::string, TGebaeudeListe>; // by the office's identity text

  static TListen & mGebaeudeImUmkreis();
  static void fuegeGebaeudeZurUmkreisListeDerTIHinzu(const IGebaeude & gebaeude, const CGebaeudeFeriantInfoDekorierer & ti);
  static void entferneGebaeudeAusUmkreisListeDerTI(const IGebaeude & gebaeude, const CGebaeudeFeriantInfoDekorierer & ti);
  void fuegeNeueGebaeudeListeHinzu();
  void loescheGebaeudeListe();
  bool istGebaeudeImEinzugsGebietDieserTI(const IGebaeude & gebaeude) const;
  void wennGebaeudeGebaut(const IGebaeude & gebaeude);
  void wennGebaeudeEntfernt(IGebaeude & gebaeude);
  void anmeldenAnGebaeudeEreignisse();
  void abmeldenVonGebaeudeEreignisse();
  // The owner's office list gets the outermost layer, or this add-on while it wraps nothing yet.
  void trageBeimBesitzerEin(ISpieler & besitzer);
  void trageBeimBesitzerAus();
  // After a layer was wrapped around the building: the owner's list gets the new outermost one.
  void folgeDemKompositum();

  std::unique_ptr<CEreignisBehandler1<CGebaeudeFeriantInfoDekorierer, const IGebaeude &>> mpNeuesGebaeudeBehandler;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeFeriantInfoDekorierer, IGebaeude &>> mpGebaeudeRecycledBehandler;
  ISpieler * mpEingetragenBei = nullptr; // the owner whose office list holds this office
  IGebaeude * mpEingetragen = nullptr;   // the layer entered there

  static const std::string mAddOnName;
  static const CGebaeudeFeriantInfoDekorierer mRegistrierDies;
};
