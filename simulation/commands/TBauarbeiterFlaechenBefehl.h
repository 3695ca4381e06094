#pragma once

#include "foundation/KUntergrund.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <istream>
#include <memory>
#include <ostream>
#include <string>

// What every builder's order on an area shares: the builder, a copy of the area, and the rule that
// the area's player, which keeps the change inside the employer's catchment area, is always the
// builder's employer, never what a text said. The concrete command T decides what changes and what
// it costs.
template <class T>
class TBauarbeiterFlaechenBefehl : public TSimulationsBefehl<T>, public KUntergrund
{
public:
  TBauarbeiterFlaechenBefehl & operator=(const TBauarbeiterFlaechenBefehl &) = delete;
  ~TBauarbeiterFlaechenBefehl() override = default;

protected:
  TBauarbeiterFlaechenBefehl() = default;
  explicit TBauarbeiterFlaechenBefehl(const CKlassenName & name) : TSimulationsBefehl<T>(name) {}
  TBauarbeiterFlaechenBefehl(CBauarbeiter * bauarbeiter, const CBauFlaeche & flaeche)
    : mpBauarbeiter(bauarbeiter), mpBauFlaeche(std::make_unique<CBauFlaeche>(flaeche))
  {}
  TBauarbeiterFlaechenBefehl(const TBauarbeiterFlaechenBefehl & anderer)
    : TSimulationsBefehl<T>(anderer), KUntergrund(anderer), mpBauarbeiter(anderer.mpBauarbeiter),
      mpBauFlaeche(anderer.mpBauFlaeche ? std::make_unique<CBauFlaeche>(*anderer.mpBauFlaeche) : nullptr)
  {}

  void setzeSpielerDerFlaeche()
  {
    ISpieler * arbeitgeber = CBefehlsHilfe::getArbeitgeber(mpBauarbeiter);
    if (mpBauFlaeche)
      mpBauFlaeche->setSpieler(arbeitgeber);
    if (!this->istAusText())
      this->setHandelnderSpieler(arbeitgeber);
  }

  // The employer, when there is a builder with one and an area; the check's error text is cleared.
  ISpieler * beginnePruefung()
  {
    this->setLetzterFehlerAlsString("");
    ISpieler * arbeitgeber = CBefehlsHilfe::getArbeitgeber(mpBauarbeiter);
    return mpBauFlaeche ? arbeitgeber : nullptr;
  }

  bool pruefeGeld(ISpieler & arbeitgeber, int preis)
  {
    if (arbeitgeber.hatGenugGeld(preis))
      return true;
    this->setLetzterFehlerAlsString("Nicht genug Geld");
    return false;
  }

  // What every execution checks first: a builder and an area, and that the command acts for the
  // builder's employer. The area's player is set again from the employer.
  bool darfAusfuehren()
  {
    if (mpBauarbeiter == nullptr || !mpBauFlaeche)
    {
      CBefehlsHilfe::melde(this->getBefehlsName(), "kein Bauarbeiter oder keine Flaeche");
      return false;
    }
    if (!this->darfHandelnFuer(mpBauarbeiter->getArbeitgeberConst(),
                               "Bauarbeiter " + mpBauarbeiter->getBauarbeiterID().getText()))
      return false;
    setzeSpielerDerFlaeche();
    return true;
  }

  void meldeUndVergiss(CMap * map)
  {
    CBefehlsHilfe::meldeFelder(map, mpBauFlaeche->getMapVeraenderungen());
    mpBauFlaeche->clearMapVeraenderungen();
  }

  void schreibeBauarbeiter(std::ostream & aus) const
  {
    const CBauarbeiter * bauarbeiter = mpBauarbeiter;
    aus << bauarbeiter << ' ';
  }

  // Takes the area and the builder only when both read.
  bool uebernimm(std::unique_ptr<CBauFlaeche> flaeche, std::istream & ein)
  {
    CBauarbeiter * bauarbeiter = nullptr;
    if (!flaeche || !CBefehlsHilfe::leseBauarbeiter(ein, bauarbeiter, this->getBefehlsName()))
      return false;
    mpBauFlaeche = std::move(flaeche);
    mpBauarbeiter = bauarbeiter;
    setzeSpielerDerFlaeche();
    return true;
  }

  CBauarbeiter * mpBauarbeiter = nullptr; // not owned
  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
};

// Raising and lowering land differ only in their direction, price and texts, which T gives as
// statics: getPreis(), istMoeglich(area), bewege(area), mcNichtMoeglich, mcNichtMehrMoeglich.
//
// The check prepares the corners that move on this very object, so the execution must follow on it:
// the local broker runs the object the sender checked. A command rebuilt from text carries no
// preparation (the corners a sender claims are not taken), so it checks and prepares afresh at
// execution, as every command does in a network game; a failing repeat changes and charges nothing.
template <class T>
class TBauarbeiterLandBefehl : public TBauarbeiterFlaechenBefehl<T>, public ASimulationsParameterKlient
{
public:
  // Money first ("Nicht genug Geld", the area untouched), then the area, which is left prepared on
  // success and otherwise names the rule that refused. A builder without employer is refused without a text.
  bool istAusfuehrbar()
  {
    ISpieler * arbeitgeber = this->beginnePruefung();
    if (arbeitgeber == nullptr || !this->pruefeGeld(*arbeitgeber, T::getPreis()))
      return false;
    if (!T::istMoeglich(*this->mpBauFlaeche))
    {
      // The rule that refused, as the area's preparation names it.
      const char * grund = this->mpBauFlaeche->getHoehenGrund();
      this->setLetzterFehlerAlsString(grund != nullptr ? grund : T::mcNichtMoeglich);
      return false;
    }
    return true;
  }

  void fuehreAus() override
  {
    if (!this->darfAusfuehren())
      return;
    if ((this->istAusText() || CBefehlsHilfe::istMehrspielerSpiel()) &&
        !this->pruefeErneut([this] { return istAusfuehrbar(); }))
    {
      CBefehlsHilfe::melde(this->getBefehlsName(), T::mcNichtMehrMoeglich);
      return;
    }
    // Nothing moved (no preparation, or it was used by an earlier run): nothing to pay.
    if (!T::bewege(*this->mpBauFlaeche))
      return;
    CBefehlsHilfe::bezahle(*this->mpBauarbeiter, T::getPreis());
    this->meldeUndVergiss(CBefehlsHilfe::getSimulationsMap());
  }

protected:
  TBauarbeiterLandBefehl() = default;
  explicit TBauarbeiterLandBefehl(const CKlassenName & name) : TBauarbeiterFlaechenBefehl<T>(name) {}
  // A copy of the area, whose player becomes the builder's employer.
  TBauarbeiterLandBefehl(CBauarbeiter * bauarbeiter, const CBauFlaeche & flaeche)
    : TBauarbeiterFlaechenBefehl<T>(bauarbeiter, flaeche)
  {
    this->setzeSpielerDerFlaeche();
  }
  TBauarbeiterLandBefehl(const TBauarbeiterLandBefehl & anderer) = default;

private:
  // The area, then the builder and a blank: the area's text ends with its player and a blank.
  void serialisiereNach(std::ostream & aus) const override
  {
    if (this->mpBauFlaeche)
      aus << *this->mpBauFlaeche;
    this->schreibeBauarbeiter(aus);
  }

  void serialisiereVon(std::istream & ein) override { this->uebernimm(CBefehlsHilfe::leseFlaeche(ein), ein); }
};

// Planting and changing the ground differ only in the kind they set and its price per field, which T
// gives as statics: getPreisProFeld(kind), getAnzahlKostenpflichtig(area, kind), setzeArt(area, kind),
// warumKeineAenderung(area, kind), istArt(value) and mcArtName. The employer pays per field that
// changes kind (fields that have it already only change their look, for nothing); the check of money
// runs again at execution on every machine.
template <class T>
class TBauarbeiterArtBefehl : public TBauarbeiterFlaechenBefehl<T>
{
public:
  // "Nicht genug Geld" when the employer cannot pay the price; a builder without employer is refused
  // without a text.
  bool istAusfuehrbar()
  {
    ISpieler * arbeitgeber = this->beginnePruefung();
    return arbeitgeber != nullptr && this->pruefeGeld(*arbeitgeber, getPreis());
  }

  void fuehreAus() override
  {
    if (!this->darfAusfuehren())
      return;
    if (!this->pruefeErneut([this] { return istAusfuehrbar(); }))
    {
      CBefehlsHilfe::melde(this->getBefehlsName(), "nicht mehr bezahlbar");
      return;
    }
    CBefehlsHilfe::bezahle(*this->mpBauarbeiter, getPreis());
    T::setzeArt(*this->mpBauFlaeche, mArt);
    this->meldeUndVergiss(this->mpBauFlaeche->getMap());
  }

  // Why the order would touch no field, as the player reads it (Windows-1252), or null: what the
  // tool says at the pointer in place of sending an order that changes nothing.
  const char * warumOhneWirkung() const
  {
    return this->mpBauFlaeche ? T::warumKeineAenderung(*this->mpBauFlaeche, mArt) : nullptr;
  }

  // The price of the fields that change, before the change.
  int getPreis() const
  {
    return T::getAnzahlKostenpflichtig(*this->mpBauFlaeche, mArt) * T::getPreisProFeld(mArt);
  }

protected:
  TBauarbeiterArtBefehl() = default;
  explicit TBauarbeiterArtBefehl(const CKlassenName & name) : TBauarbeiterFlaechenBefehl<T>(name) {}
  // A copy of the area, whose player becomes the builder's employer.
  TBauarbeiterArtBefehl(CBauFlaeche & flaeche, unsigned char art, CBauarbeiter * bauarbeiter)
    : TBauarbeiterFlaechenBefehl<T>(bauarbeiter, flaeche), mArt(art)
  {
    this->setzeSpielerDerFlaeche();
  }
  TBauarbeiterArtBefehl(const TBauarbeiterArtBefehl & anderer) = default;

private:
  // Area, kind byte, builder, each followed by a blank.
  void serialisiereNach(std::ostream & aus) const override
  {
    if (this->mpBauFlaeche)
      aus << *this->mpBauFlaeche;
    aus << ' ' << static_cast<char>(mArt) << ' ';
    this->schreibeBauarbeiter(aus);
  }

  void serialisiereVon(std::istream & ein) override
  {
    std::unique_ptr<CBauFlaeche> flaeche = CBefehlsHilfe::leseFlaeche(ein);
    unsigned char art = 0;
    if (!flaeche || !CBefehlsHilfe::leseArt(ein, art, &T::istArt, T::mcArtName))
      return;
    if (this->uebernimm(std::move(flaeche), ein))
      mArt = art;
  }

  unsigned char mArt = 0;
};
