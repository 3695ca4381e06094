#pragma once

#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/staff/TAngestelltenZustand.h"

#include <iosfwd>
#include <list>
#include <string>

class CBauarbeiter;

// The builder's nine states: waiting, on the way to a waiting place, the construction cycle (on the
// way to the site, building, leaving the site), the demolition cycle (on the way to the building,
// demolishing, waiting beside the demolition site) and dismissed. Each state says what an arrival
// means and what runs on leaving and entering it; the builder itself only changes the pointer
// (CBauarbeiter::aendereBauarbeiterZustand). The builder's registry of names is its own, so the
// names it shares with the other kinds ("Warten", "Entlassen", ...) do not collide.
class NORVELT_API ABauarbeiterZustand : public TAngestelltenZustand<CBauarbeiter, ABauarbeiterZustand>
{
public:
  ~ABauarbeiterZustand() override = default;

  // Whether an order may be broken off in this state (the builder adds its out-of-action test).
  virtual bool kannAktionAbbrechen() const { return true; }
  virtual bool istAufDemWegZumWarten() const { return false; }
  virtual bool istAmWarten() const { return false; }
  virtual bool istAufDemWegZumGebaeudeBauen() const { return false; }
  virtual bool istAufDemWegVomGebaeudeBauen() const { return false; }
  virtual bool istAufDemWegZumGebaeudeAbreissen() const { return false; }
  virtual bool istAufDemWegVomGebaeudeAbreissen() const { return false; }
  virtual bool istAmGebaeudeBauen() const { return false; }
  virtual bool istAmGebaeudeAbreissen() const { return false; }
  virtual bool istEntlassen() const { return false; }

  // The registered state of that name, or null; all nine are made before the first look-up.
  static ABauarbeiterZustand * getZustand(const std::string & name);

protected:
  explicit ABauarbeiterZustand(const std::string & name);

  static void aendereZustand(CBauarbeiter & bauarbeiter, ABauarbeiterZustand * neu, const CText & aktionsText,
                             const CText & bildName);
  static void aendereZustand(CBauarbeiter & bauarbeiter, ABauarbeiterZustand * neu,
                             const std::list<CText> & aktionsText, const CText & bildName);
  // The employee base's arrival handling: walks on, or starts or keeps waiting at the target.
  static void ankunftsRegel(CBauarbeiter & bauarbeiter);
};

// The state's name as a quoted text.
NORVELT_API std::ostream & operator<<(std::ostream & aus, ABauarbeiterZustand * const & zustand);
// A quoted name; null when it names no builder state.
NORVELT_API std::istream & operator>>(std::istream & ein, ABauarbeiterZustand *& zustand);

class NORVELT_API CBaZWarten : public ABauarbeiterZustand
{
public:
  static CBaZWarten & getInstanz();
  void entscheide(CBauarbeiter & bauarbeiter) override;
  void verlasse(CBauarbeiter & bauarbeiter) override;
  void betrete(CBauarbeiter & bauarbeiter) override;
  bool kannAktionAbbrechen() const override { return false; }
  bool istAmWarten() const override { return true; }

private:
  CBaZWarten() : ABauarbeiterZustand("Warten") {}
};

class NORVELT_API CBaZAufDemWegZumWarten : public ABauarbeiterZustand
{
public:
  static CBaZAufDemWegZumWarten & getInstanz();
  void entscheide(CBauarbeiter & bauarbeiter) override;
  void verlasse(CBauarbeiter & bauarbeiter) override;
  void betrete(CBauarbeiter & bauarbeiter) override;
  bool istAufDemWegZumWarten() const override { return true; }

private:
  CBaZAufDemWegZumWarten() : ABauarbeiterZustand("Auf Dem Weg Zum Warten") {}
};

class NORVELT_API CBaZAufDemWegZumGebaeudeBauen : public ABauarbeiterZustand
{
public:
  static CBaZAufDemWegZumGebaeudeBauen & getInstanz();
  // At a fallow site the building starts; at a site somebody else works on the builder steps aside.
  void entscheide(CBauarbeiter & bauarbeiter) override;
  void verlasse(CBauarbeiter &) override {}
  void betrete(CBauarbeiter &) override {}
  bool istAufDemWegZumGebaeudeBauen() const override { return true; }

private:
  CBaZAufDemWegZumGebaeudeBauen() : ABauarbeiterZustand("Auf dem Weg zum Gebaeude Bauen") {}
};

class NORVELT_API CBaZGebaeudeBauen : public ABauarbeiterZustand
{
public:
  static CBaZGebaeudeBauen & getInstanz();
  // One walk along the work edge is as many build steps as the edge is long.
  void entscheide(CBauarbeiter & bauarbeiter) override;
  // Whatever the reason, the site lies fallow again and the builder walks back.
  void verlasse(CBauarbeiter & bauarbeiter) override;
  void betrete(CBauarbeiter &) override {}
  bool istAmGebaeudeBauen() const override { return true; }

private:
  CBaZGebaeudeBauen() : ABauarbeiterZustand("Gebaeude Bauen") {}
};

class NORVELT_API CBaZAufDemWegVomGebaeudeBauen : public ABauarbeiterZustand
{
public:
  static CBaZAufDemWegVomGebaeudeBauen & getInstanz();
  void entscheide(CBauarbeiter & bauarbeiter) override;
  // Leaving this state, by whatever way, turns the finished site into its building.
  void verlasse(CBauarbeiter & bauarbeiter) override;
  void betrete(CBauarbeiter &) override {}
  bool kannAktionAbbrechen() const override { return false; }
  bool istAufDemWegVomGebaeudeBauen() const override { return true; }

private:
  CBaZAufDemWegVomGebaeudeBauen() : ABauarbeiterZustand("Auf dem Weg vom Gebaeude Bauen") {}
};

class NORVELT_API CBaZAufDemWegZumGebaeudeAbreissen : public ABauarbeiterZustand
{
public:
  static CBaZAufDemWegZumGebaeudeAbreissen & getInstanz();
  // Demolition starts once the builder waits in front of the building.
  void entscheide(CBauarbeiter & bauarbeiter) override;
  void verlasse(CBauarbeiter &) override {}
  void betrete(CBauarbeiter &) override {}
  bool istAufDemWegZumGebaeudeAbreissen() const override { return true; }

private:
  CBaZAufDemWegZumGebaeudeAbreissen() : ABauarbeiterZustand("Auf dem Weg zum Gebaeude Abreissen") {}
};

class NORVELT_API CBaZGebaeudeAbreissen : public ABauarbeiterZustand
{
public:
  static CBaZGebaeudeAbreissen & getInstanz();
  void entscheide(CBauarbeiter & bauarbeiter) override;
  // With the stay time over the building becomes a demolition site; before, it stays shut down.
  void verlasse(CBauarbeiter & bauarbeiter) override;
  void betrete(CBauarbeiter &) override {}
  bool istAmGebaeudeAbreissen() const override { return true; }

private:
  CBaZGebaeudeAbreissen() : ABauarbeiterZustand("Gebaeude Abreissen") {}
};

class NORVELT_API CBaZAufDemWegVomGebaeudeAbreissen : public ABauarbeiterZustand
{
public:
  static CBaZAufDemWegVomGebaeudeAbreissen & getInstanz();
  // Waits beside the demolition site until its countdown is over.
  void entscheide(CBauarbeiter & bauarbeiter) override;
  // Removes the demolition site when its countdown is over.
  void verlasse(CBauarbeiter & bauarbeiter) override;
  void betrete(CBauarbeiter &) override {}
  bool kannAktionAbbrechen() const override { return false; }
  bool istAufDemWegVomGebaeudeAbreissen() const override { return true; }

private:
  CBaZAufDemWegVomGebaeudeAbreissen() : ABauarbeiterZustand("Auf dem Weg vom Gebaeude Abreissen") {}
};

class NORVELT_API CBaZEntlassen : public ABauarbeiterZustand
{
public:
  static CBaZEntlassen & getInstanz();
  void entscheide(CBauarbeiter & bauarbeiter) override;
  void verlasse(CBauarbeiter &) override {}
  void betrete(CBauarbeiter &) override {}
  bool istEntlassen() const override { return true; }

private:
  CBaZEntlassen() : ABauarbeiterZustand("Entlassen") {}
};
