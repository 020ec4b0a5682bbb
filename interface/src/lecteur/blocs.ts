// The blocks of a transcript, without the page: the engine's HTML is a run of paragraphs (and the game's
// title), each starting at the top level.
// Where a new paragraph (or the game's title) starts at the top of the transcript.
const DEBUT_BLOC = /<(?:p|h5)[\s>]/gi;

// Cuts HTML before each paragraph or title: the pieces are the transcript's blocks.
export function couperEnBlocs(html: string): string[] {
  const blocs: string[] = [];
  let debut = 0;
  for (const trouve of html.matchAll(DEBUT_BLOC)) {
    const index = trouve.index ?? 0;
    if (index > debut) blocs.push(html.slice(debut, index));
    debut = index;
  }
  if (debut < html.length) blocs.push(html.slice(debut));
  return blocs;
}

