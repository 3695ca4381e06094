#pragma once

#include "gui/framework/PavrinAPI.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/AGebaeudeFabrikKlient.h"
#include "simulation/core/ANorveltManagerKlient.h"

#include <map>
#include <memory>
#include <string>

class CGebaeudeGrafikDaten;
class CGebaeudeTyp;
class IGebaeude;
class IGrafikObjekt;

// The graphics records and icons of every building type, read from "%WeltDaten%gebaeudegrafik.dat"
// once per game: a title word, then between braces one entry per type (the quoted type name, its
// graphics file, its icon file). The first entry of a name wins. Icons are loaded at once, records on
// first use. A missing or broken list file leaves the entries read before the fault, with a log line;
// a file name that leaves the data tree is refused with a log line.
//
// While it lives it loads the still picture of every building the factory creates, so that the
// first drawing of a building does not wait for its file; the buildings that exist when it is made
// (a loaded game) are loaded at once, in the factory's order.
class PAVRIN_API CGebaeudeGrafikDatenSammlung : public ANorveltManagerKlient, public AGebaeudeFabrikKlient
{
public:
  CGebaeudeGrafikDatenSammlung();
  ~CGebaeudeGrafikDatenSammlung() override;
  CGebaeudeGrafikDatenSammlung(const CGebaeudeGrafikDatenSammlung &) = delete;
  CGebaeudeGrafikDatenSammlung & operator=(const CGebaeudeGrafikDatenSammlung &) = delete;

  // Null for a type the list does not name.
  CGebaeudeGrafikDaten * getGebaeudeGrafikDaten(const CGebaeudeTyp & typ) const;
  IGrafikObjekt * getIkonGrafik(const CGebaeudeTyp & typ) const;
  CGebaeudeGrafikDaten * getGebaeudeGrafikDaten(const std::string & typName) const;
  std::size_t getAnzahl() const { return mDaten.size(); }

  static const char * getDateiName() { return "%WeltDaten%gebaeudegrafik.dat"; }

  // Loads the still picture of the building's type; a type without record is passed over.
  void wennGebaeudeWurdeErstellt(IGebaeude & gebaeude);

private:
  void lade();

  std::map<std::string, std::unique_ptr<CGebaeudeGrafikDaten>> mDaten;
  std::map<std::string, IGrafikObjekt *> mIkonen; // owned; given back to the engine at the end
  // Connected to the factory's building-created event for the collection's whole life; null
  // without a factory.
  std::unique_ptr<CEreignisBehandler1<CGebaeudeGrafikDatenSammlung, IGebaeude &>> mpBehandler;
};
