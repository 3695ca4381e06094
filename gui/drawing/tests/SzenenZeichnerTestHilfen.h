/*
 * Records the calls a drawer receives as strings in a vector that the test owns, so that the order
 * of the list phases can be compared as plain text. Entries of the single drawer carry its name in
 * front, which lets several of them share one vector; the array drawer writes bare phase names and
 * leaves its drawing unrecorded.
 */
#pragma once

// Test aids of the drawers: drawers that write their list phases and frames into a shared record.

#include "gui/drawing/AAufstellerZeichner.h"
#include "gui/drawing/AGrafikKnotenZeichnerArray.h"

#include <functional>
#include <string>
#include <vector>

class CSzProtokollZeichner : public AAufstellerZeichner
{
public:
  CSzProtokollZeichner(std::string name, std::vector<std::string> & protokoll)
    : mName(std::move(name)), mProtokoll(protokoll)
  {
  }
  void leereGesamtListen() override { merke("leereGesamt"); }
  void berechneGesamtListen() override { merke("berechneGesamt"); }
  void leereTeilListen() override { merke("leereTeil"); }
  void initialisiereTeilListen() override { merke("initTeil"); }
  void berechneTeilListen() override { merke("berechneTeil"); }
  void malen() override
  {
    merke("malen");
    // Runs after the entry is written, so whatever the callback records comes behind this "malen";
    // an empty std::function is skipped, since calling it would throw.
    if (beimMalen)
      beimMalen(*this);
  }

  using ASpielAnsichtsObjekt::istNeuberechnungFaellig;
  using ASpielAnsichtsObjekt::merkeNeuberechnung;
  std::function<void(CSzProtokollZeichner &)> beimMalen;

private:
  void merke(const char * was) { mProtokoll.push_back(mName + " " + was); }

  std::string mName;
  // Held by reference: the vector has to outlive the drawer.
  std::vector<std::string> & mProtokoll;
};

class CSzProtokollArrayZeichner : public AGrafikKnotenZeichnerArray
{
public:
  explicit CSzProtokollArrayZeichner(std::vector<std::string> & protokoll) : mProtokoll(protokoll) {}
  void leereGesamtListen() override { mProtokoll.push_back("leereGesamt"); }
  void initialisiereGesamtListen() override { mProtokoll.push_back("initGesamt"); }
  void berechneGesamtListen() override { mProtokoll.push_back("berechneGesamt"); }
  void leereTeilListen() override { mProtokoll.push_back("leereTeil"); }
  void initialisiereTeilListen() override { mProtokoll.push_back("initTeil"); }
  void berechneTeilListen() override { mProtokoll.push_back("berechneTeil"); }
  void malen() override {}

private:
  std::vector<std::string> & mProtokoll;
};
