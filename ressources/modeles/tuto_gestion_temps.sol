examiner l’horloge
o
parler à l’employée
donner le ticket à l’employée
e
e
interroger l’employé concernant le train
payer l’employé
o
embarquer
n
embarquer
