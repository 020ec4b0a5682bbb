#pragma once

#include <string_view>

namespace grivon::coquille {

// Run by the window before the interface's own scripts. A browser tab keeps the work in progress in
// session storage, which dies with the page; the desktop window is closed and started again instead of
// reloaded, so every write to session storage is copied into local storage (kept on disk in the
// author's data folder), and a page that starts with an empty session gets the copy back. The
// interface stays the same in a browser, where two tabs must not share one work in progress.
inline constexpr std::string_view scriptSessionDurable = R"JS((() => {
  const PREFIXE = "grivon-coquille:session:";
  const proto = Storage.prototype;
  const ecrire = proto.setItem, retirer = proto.removeItem, vider = proto.clear;
  let session, local;
  try { session = window.sessionStorage; local = window.localStorage; } catch { return; }
  try {
    if (session.length === 0) {
      for (let i = 0; i < local.length; i++) {
        const cle = local.key(i);
        if (cle !== null && cle.startsWith(PREFIXE)) ecrire.call(session, cle.slice(PREFIXE.length), local.getItem(cle));
      }
    }
  } catch { /* a refused storage leaves the page as a browser would */ }
  proto.setItem = function (cle, valeur) {
    ecrire.call(this, cle, valeur);
    if (this === session) {
      try { ecrire.call(local, PREFIXE + cle, String(valeur)); } catch { retirer.call(local, PREFIXE + cle); }
    }
  };
  proto.removeItem = function (cle) {
    retirer.call(this, cle);
    if (this === session) retirer.call(local, PREFIXE + String(cle));
  };
  proto.clear = function () {
    vider.call(this);
    if (this === session) {
      const cles = [];
      for (let i = 0; i < local.length; i++) if (local.key(i)?.startsWith(PREFIXE)) cles.push(local.key(i));
      for (const cle of cles) retirer.call(local, cle);
    }
  };
})();)JS";

}  // namespace grivon::coquille
