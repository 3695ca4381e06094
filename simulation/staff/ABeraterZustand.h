#pragma once

#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/staff/TAngestelltenZustand.h"

#include <iosfwd>
#include <string>

class CBerater;

// The advisor's states: on the way to a job, working, finishing (walking away), on the way to a
// waiting place, waiting, dismissed. Each state says what an arrival at a node means and what runs
// on entering and leaving it; the advisor himself only changes the pointer (see
// CBerater::aendereBeraterZustand). The registry is the advisor's own: the entertainer's states carry
// the same names in theirs. The six concrete states live in this file because nothing but the
// advisor uses them.
class NORVELT_API ABeraterZustand : public TAngestelltenZustand<CBerater, ABeraterZustand>
{
public:
  ~ABeraterZustand() override = default;

  virtual bool istAufDemWegZumJob() const { return false; }
  virtual bool istAufDemWegZumWarten() const { return false; }
  virtual bool istAmWarten() const { return false; }
  virtual bool istAmBearbeitenDesJobs() const { return false; }
  virtual bool istAmBeendenDesJobs() const { return false; }
  virtual bool istEntlassen() const { return false; }

  // The registered state of that name, or null; all six are made before the first look-up.
  static ABeraterZustand * getZustand(const std::string & name);

protected:
  explicit ABeraterZustand(const std::string & name);

  // Hands the change to the advisor's own change operation.
  static void aendereZustand(CBerater & berater, ABeraterZustand * neu, const CText & aktionsText,
                             const CText & bildName);
  // The employee base's arrival handling.
  static void ankunftsRegel(CBerater & berater);
};

// The state's name as a quoted text.
NORVELT_API std::ostream & operator<<(std::ostream & aus, ABeraterZustand * const & zustand);
// A quoted name; null when it names no state.
NORVELT_API std::istream & operator>>(std::istream & ein, ABeraterZustand *& zustand);

class NORVELT_API CBeZAufDemWegZumJob : public ABeraterZustand
{
public:
  static CBeZAufDemWegZumJob & getInstanz();
  // At the target the work begins, handing on the picture it set; else he walks on.
  void entscheide(CBerater & berater) override;
  void verlasse(CBerater &) override {}
  void betrete(CBerater &) override {}
  bool istAufDemWegZumJob() const override { return true; }

private:
  CBeZAufDemWegZumJob() : ABeraterZustand("Auf Dem Weg Zu Job") {}
};

class NORVELT_API CBeZAufDemWegZumWarten : public ABeraterZustand
{
public:
  static CBeZAufDemWegZumWarten & getInstanz();
  // At the target he waits; else he walks on.
  void entscheide(CBerater & berater) override;
  void verlasse(CBerater & berater) override;
  void betrete(CBerater & berater) override;
  bool istAufDemWegZumWarten() const override { return true; }

private:
  CBeZAufDemWegZumWarten() : ABeraterZustand("Auf Dem Weg Zum Warten") {}
};

class NORVELT_API CBeZWarten : public ABeraterZustand
{
public:
  static CBeZWarten & getInstanz();
  void entscheide(CBerater & berater) override;
  void verlasse(CBerater & berater) override;
  // Starts waiting unless he already waits.
  void betrete(CBerater & berater) override;
  bool istAmWarten() const override { return true; }

private:
  CBeZWarten() : ABeraterZustand("Warten") {}
};

class NORVELT_API CBeZBearbeiteJob : public ABeraterZustand
{
public:
  static CBeZBearbeiteJob & getInstanz();
  // Ends the job once its time is over (then walks on), else runs the next pass of the work.
  void entscheide(CBerater & berater) override;
  // The building forgets the job and the work ends: whatever the reason, its effect applies.
  void verlasse(CBerater & berater) override;
  // The building learns which job runs in it.
  void betrete(CBerater & berater) override;
  bool istAmBearbeitenDesJobs() const override { return true; }

private:
  CBeZBearbeiteJob() : ABeraterZustand("Bearbeite Job") {}
};

class NORVELT_API CBeZBeendeJob : public ABeraterZustand
{
public:
  static CBeZBeendeJob & getInstanz();
  // At the target he waits; else he walks on.
  void entscheide(CBerater & berater) override;
  void verlasse(CBerater &) override {}
  void betrete(CBerater &) override {}
  bool istAmBeendenDesJobs() const override { return true; }

private:
  CBeZBeendeJob() : ABeraterZustand("Beende Job") {}
};

class NORVELT_API CBeZEntlassen : public ABeraterZustand
{
public:
  static CBeZEntlassen & getInstanz();
  void entscheide(CBerater & berater) override;
  void verlasse(CBerater &) override {}
  void betrete(CBerater &) override {}
  bool istEntlassen() const override { return true; }

private:
  CBeZEntlassen() : ABeraterZustand("Entlassen") {}
};
