/*
 * Keeps the debugging texts and their change event in function-local statics, so both exist at the
 * first call, even one made while other static objects are being built. Setting a text writes the
 * map before it fires the event, so a handler that asks back already reads the new text.
 */
#include "gui/framework/views/CGlobal.h"

std::map<int, std::string> & CGlobal::mDebugInfo()
{
  static std::map<int, std::string> infos;
  return infos;
}

CGlobal::TAenderung & CGlobal::mAenderungDebugInfo()
{
  static TAenderung ereignis;
  return ereignis;
}

void CGlobal::setDebugInfo(int schluessel, const std::string & text)
{
  mDebugInfo()[schluessel] = text;
  mAenderungDebugInfo().feuern(schluessel, text);
}

std::string CGlobal::getDebugInfo(int schluessel)
{
  const auto eintrag = mDebugInfo().find(schluessel);
  return eintrag == mDebugInfo().end() ? std::string() : eintrag->second;
}

void CGlobal::anmeldenAnAenderungDebugInfo(CEreignisVerbindung2<int, const std::string &> * verbindung)
{
  mAenderungDebugInfo().anmelden(verbindung);
}

void CGlobal::abmeldenVonAenderungDebugInfo(CEreignisVerbindung2<int, const std::string &> * verbindung)
{
  mAenderungDebugInfo().abmelden(verbindung);
}

std::size_t CGlobal::getAnzahlDebugInfos() { return mDebugInfo().size(); }

void CGlobal::reset() { mDebugInfo().clear(); }
