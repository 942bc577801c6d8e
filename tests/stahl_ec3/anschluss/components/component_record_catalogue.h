// The profile catalogue of data/env/DATA for the record rows of the table
// test, which runs without the joint fixture: a scope sets DATA when it is
// unset (the catalogue state reset as at program start) and restores both
// at its end.
#ifndef TESTS_STAHL_EC3_ANSCHLUSS_COMPONENTS_COMPONENT_RECORD_CATALOGUE_H
#define TESTS_STAHL_EC3_ANSCHLUSS_COMPONENTS_COMPONENT_RECORD_CATALOGUE_H

#include <cstdlib>
#include <functional>
#include <memory>

#include "common/test_util.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"

class Component_Catalogue_Scope {
public:
  Component_Catalogue_Scope() {
    if (getenv("DATA")) return;
    data_.reset(new Scoped_Env("DATA", TRELIX_SOURCE_DIR "/data/env/DATA"));
    Reset_Profile_Catalogue_State();
  }
  ~Component_Catalogue_Scope() {
    if (!data_) return;
    data_.reset();
    Reset_Profile_Catalogue_State();
  }

private:
  std::unique_ptr<Scoped_Env> data_;
};

// The function run inside a catalogue scope.
template <class Result, class... Args>
std::function<Result(Args...)> With_Component_Catalogue(std::function<Result(Args...)> f) {
  return [f](Args... args) {
    Component_Catalogue_Scope scope;
    return f(args...);
  };
}

#endif
