#pragma once
// The script that plays from the start to a G figure in the jacket of the third hanger
// (support/jacket.script, which the fault scripts play too). It ends without "end", so a
// test adds the input that follows.
//
//   run.Play(JacketScript() + "key w\nwait 3\nend\n", {"quiet"});
#include <string>

namespace garmentia {

std::string JacketScript();

} // namespace garmentia
