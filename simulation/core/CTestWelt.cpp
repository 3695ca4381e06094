/*
 * Builds the test setting from its data file; a clone is built the same way and takes nothing from
 * this object.
 */
#include "simulation/core/CTestWelt.h"

#include "simulation/map/CRelief.h"

const std::string CTestWelt::mTestWeltName = "TestWelt";

CTestWelt::CTestWelt() : CUrlaubsWelt(CDateiName("%TestWeltDatei%"))
{
  getReliefNichtConst().setForm(TSpinButtonDatenTyp<CText>(CWText(std::string("Ebene")), CText("Ebene")));
  CDateiName::setWeltenPfad(getWeltenPfad());
}

IUrlaubsWelt * CTestWelt::clone() const { return new CTestWelt(); }
