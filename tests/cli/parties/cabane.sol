prendre la clé
n
patienter
lancer le dé
lancer le dé
lancer le dé
balayer
s
dormir
regarder
