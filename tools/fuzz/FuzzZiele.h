#pragma once

#include <string>
#include <vector>

// The readers of outside input, each as a target for the fuzz driver: its starting samples, written
// by the library's own writers where it has one, and a check that reads one input. A check never
// returns on a fault: it prints what broke and aborts, so the bounded driver, the sanitizers and
// libFuzzer all see the same failure.
struct SFuzzZiel
{
  const char * mName;
  std::vector<std::string> (*mProben)();
  void (*mPruefe)(const std::string & eingabe);
};

// Every target, in a fixed order.
const std::vector<SFuzzZiel> & fuzzZiele();
const SFuzzZiel * findeFuzzZiel(const std::string & name);

// Makes a throw-away data root the working directory (path register, configuration folder), keeps
// the log quiet, and loads what the readers rely on. Once per process; the root goes at exit.
void bereiteFuzzUmgebungVor();
