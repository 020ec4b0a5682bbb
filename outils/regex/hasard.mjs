// The seeded random draws of the regex fuzzers: xorshift32, so that a seed always gives the same lines.
export function creerHasard(graineTexte) {
  let graine = Number(graineTexte) >>> 0 || 1;
  const hasard = (n) => {
    graine ^= graine << 13;
    graine >>>= 0;
    graine ^= graine >>> 17;
    graine ^= graine << 5;
    graine >>>= 0;
    return graine % n;
  };
  return { hasard, choisir: (liste) => liste[hasard(liste.length)] };
}
