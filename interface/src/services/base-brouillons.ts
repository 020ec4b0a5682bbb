// Reads and writes the drafts (brouillons.ts) in the browser's IndexedDB, one record per tab. IndexedDB
// keeps far more than the few megabytes of the session or local storage, and survives the tab and the
// browser; a browser that refuses it (private mode of some browsers, storage disabled) makes every call
// fail with ErreurStockage, which the workspace reports.
import type { Brouillon } from "./brouillons";

const BASE = "grivon";
const MAGASIN = "brouillons";
const VERSION = 1;

export class ErreurStockage extends Error {}

let ouverture: Promise<IDBDatabase> | null = null;

function ouvrir(): Promise<IDBDatabase> {
  ouverture ??= new Promise<IDBDatabase>((resoudre, rejeter) => {
    let requete: IDBOpenDBRequest;
    try {
      requete = indexedDB.open(BASE, VERSION);
    } catch (erreur) {
      rejeter(new ErreurStockage(String(erreur)));
      return;
    }
    requete.onupgradeneeded = () => {
      requete.result.createObjectStore(MAGASIN, { keyPath: "onglet" });
    };
    requete.onsuccess = () => {
      const base = requete.result;
      // Another page that upgrades or deletes the base is not kept waiting by this one.
      base.onversionchange = () => {
        base.close();
        ouverture = null;
      };
      resoudre(base);
    };
    requete.onerror = () => rejeter(new ErreurStockage(requete.error?.message ?? "IndexedDB refusé"));
    requete.onblocked = () => rejeter(new ErreurStockage("IndexedDB bloqué par une autre page"));
  }).catch((erreur: unknown) => {
    ouverture = null;
    throw erreur instanceof ErreurStockage ? erreur : new ErreurStockage(String(erreur));
  });
  return ouverture;
}

async function transaction<T>(
  mode: IDBTransactionMode,
  travail: (magasin: IDBObjectStore) => IDBRequest<T> | void,
): Promise<T | undefined> {
  const base = await ouvrir();
  return new Promise<T | undefined>((resoudre, rejeter) => {
    let resultat: T | undefined;
    let tx: IDBTransaction;
    try {
      tx = base.transaction(MAGASIN, mode, { durability: "strict" });
      const requete = travail(tx.objectStore(MAGASIN));
      if (requete) requete.onsuccess = () => (resultat = requete.result);
    } catch (erreur) {
      rejeter(new ErreurStockage(String(erreur)));
      return;
    }
    tx.oncomplete = () => resoudre(resultat);
    // A full disk aborts the transaction with QuotaExceededError: what was kept before stays.
    tx.onabort = tx.onerror = () => rejeter(new ErreurStockage(tx.error?.name ?? "écriture refusée"));
  });
}

export async function lireBrouillons(): Promise<Brouillon[]> {
  return ((await transaction("readonly", (magasin) => magasin.getAll() as IDBRequest<Brouillon[]>)) ?? []).filter(
    (brouillon) => typeof brouillon?.codeSource === "string",
  );
}

export async function ecrireBrouillon(brouillon: Brouillon): Promise<void> {
  await transaction("readwrite", (magasin) => {
    magasin.put(brouillon);
  });
}

export async function oublierBrouillons(onglets: readonly string[]): Promise<void> {
  if (onglets.length === 0) return;
  await transaction("readwrite", (magasin) => {
    for (const onglet of onglets) magasin.delete(onglet);
  });
}
