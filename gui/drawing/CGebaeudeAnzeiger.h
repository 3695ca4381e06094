#pragma once

#include "foundation/CDateiName.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "gui/gamestate/ASpielAnsichtsEngineKlient.h"

#include <map>
#include <memory>

class CAnimierterRechteck;

// An animated picture that marks a building's state in the game view (shut down, price level,
// advertising). It plays its animation file from creation to deletion. The building drawer makes
// one of each kind with itself; nothing draws them yet, so their placement over a building is still
// open.
class PAVRIN_API CGebaeudeAnzeiger : public ASpielAnsichtsEngineKlient, public APavrinManagerKlient
{
public:
  explicit CGebaeudeAnzeiger(const CDateiName & animationsDatei);
  CGebaeudeAnzeiger(const CGebaeudeAnzeiger &) = delete;
  CGebaeudeAnzeiger & operator=(const CGebaeudeAnzeiger &) = delete;
  ~CGebaeudeAnzeiger() override;

  virtual CAnimierterRechteck * getAnimiertesObjekt() const { return mpAnimiertesObjekt.get(); }

private:
  std::unique_ptr<CAnimierterRechteck> mpAnimiertesObjekt;
};

class PAVRIN_API CStillegungsAnzeiger : public CGebaeudeAnzeiger
{
public:
  CStillegungsAnzeiger() : CGebaeudeAnzeiger(CDateiName(std::string("grafik/gebaeude/anzeigerstillegen.txt"))) {}
  ~CStillegungsAnzeiger() override = default;
};

class PAVRIN_API CWerbungsAnzeiger : public CGebaeudeAnzeiger
{
public:
  CWerbungsAnzeiger() : CGebaeudeAnzeiger(CDateiName(std::string("grafik/gebaeude/anzeigerwerbung.txt"))) {}
  ~CWerbungsAnzeiger() override = default;
};

// One indicator per price level that has one: 0 (low) and 2 (high); the normal level has none.
class PAVRIN_API CPreisNiveauAnzeiger
{
public:
  CPreisNiveauAnzeiger();
  CPreisNiveauAnzeiger(const CPreisNiveauAnzeiger &) = delete;
  CPreisNiveauAnzeiger & operator=(const CPreisNiveauAnzeiger &) = delete;
  virtual ~CPreisNiveauAnzeiger() = default;

  const std::map<int, std::unique_ptr<CGebaeudeAnzeiger>> & getAnzeiger() const { return mAnzeiger; }

private:
  std::map<int, std::unique_ptr<CGebaeudeAnzeiger>> mAnzeiger;
};
