<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Practise fractions in rounds of ten pictured problems</source>
        <translation>S&apos;entraîner aux fractions en séries de dix problèmes illustrés</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a drill program for fractions, made for pupils in a classroom. A pupil picks one of five practice modes and answers a round of ten multiple-choice problems. Each problem shows a picture, asks a question and offers four fractions. A right answer scores; after a wrong one the program shows the correct answer before the next problem. The results window shows the score at the end of the round.</source>
        <translation>Vumo Tallimo est un programme d&apos;exercices sur les fractions, conçu pour les élèves en classe. L&apos;élève choisit l&apos;un des cinq modes d&apos;entraînement et répond à une série de dix problèmes à choix multiples. Chaque problème montre une image, pose une question et propose quatre fractions. Une bonne réponse rapporte un point&#xa0;; après une mauvaise réponse, le programme montre la bonne réponse avant le problème suivant. À la fin de la série, la fenêtre des résultats affiche le score.</translation>
    </message>
    <message>
        <source>The five practice modes:</source>
        <translation>Les cinq modes d&apos;entraînement&#xa0;:</translation>
    </message>
    <message>
        <source>In a classroom, the teacher can collect every pupil&apos;s results on the teacher&apos;s own computer over the local network. Results are sent only when the school has installed a classroom key file, and only to the teacher&apos;s collector on the same network.</source>
        <translation>En classe, l&apos;enseignant peut recueillir les résultats de chaque élève sur son propre ordinateur, par le réseau local. Les résultats ne sont envoyés que si l&apos;école a installé un fichier clé de la classe, et uniquement vers le collecteur de l&apos;enseignant, sur le même réseau.</translation>
    </message>
    <message>
        <source>Installable package with a desktop menu entry, an icon and manual pages.</source>
        <translation>Paquet installable avec une entrée dans le menu du bureau, une icône et des pages de manuel.</translation>
    </message>
    <message>
        <source>Simple Recognition: reading a fraction off a pie cut into coloured pieces</source>
        <translation>Reconnaissance simple&#xa0;: lire une fraction sur une tarte découpée en parts de couleur</translation>
    </message>
    <message>
        <source>Estimate Fractional Values: estimating what part of a whole a picture shows</source>
        <translation>Estimer des fractions&#xa0;: estimer quelle partie d&apos;un tout montre une image</translation>
    </message>
    <message>
        <source>Reduce Fractions: writing a fraction in lowest terms</source>
        <translation>Simplifier des fractions&#xa0;: écrire une fraction sous forme irréductible</translation>
    </message>
    <message>
        <source>Addition Practice: adding fractions shown in a picture</source>
        <translation>Additions&#xa0;: additionner des fractions montrées sur une image</translation>
    </message>
    <message>
        <source>Subtraction Practice: subtracting fractions shown in a picture</source>
        <translation>Soustractions&#xa0;: soustraire des fractions montrées sur une image</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>fractions</translation>
    </message>
    <message>
        <source>maths</source>
        <translation>mathématiques</translation>
    </message>
    <message>
        <source>school</source>
        <translation>école</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Select the best answer.</source>
        <translation>Choisis la meilleure réponse.</translation>
    </message>
    <message>
        <source> Answer should be in reduced form.</source>
        <translation> Donne ta réponse sous la forme la plus simple possible.</translation>
    </message>
    <message>
        <source> Reduce answer to the lowest possible equivalent fraction.</source>
        <translation> Simplifie ta réponse le plus possible.</translation>
    </message>
    <message>
        <source>What part of the illustration is red?</source>
        <translation>Quelle fraction de l&apos;image est rouge&#xa0;?</translation>
    </message>
    <message>
        <source>What part of the illustration is yellow?</source>
        <translation>Quelle fraction de l&apos;image est jaune&#xa0;?</translation>
    </message>
    <message>
        <source>What part of the illustration is green?</source>
        <translation>Quelle fraction de l&apos;image est verte&#xa0;?</translation>
    </message>
    <message>
        <source>What part of the illustration is purple?</source>
        <translation>Quelle fraction de l&apos;image est violette&#xa0;?</translation>
    </message>
    <message>
        <source>What part of the illustration is blue?</source>
        <translation>Quelle fraction de l&apos;image est bleue&#xa0;?</translation>
    </message>
    <message>
        <source>What is the size of the blue box as related to the yellow box?</source>
        <translation>Le rectangle bleu représente quelle fraction du rectangle jaune&#xa0;?</translation>
    </message>
    <message>
        <source>What part of the illustration is gray?</source>
        <translation>Quelle fraction de l&apos;image est grise&#xa0;?</translation>
    </message>
    <message>
        <source>How much of the circle has been removed?</source>
        <translation>Quelle fraction du disque a été enlevée&#xa0;?</translation>
    </message>
    <message>
        <source>How much of the circle remains?</source>
        <translation>Quelle fraction du disque reste&#xa0;?</translation>
    </message>
    <message>
        <source>Estimate the charge remaining in the battery.</source>
        <translation>Estime la charge qui reste dans la batterie.</translation>
    </message>
    <message>
        <source>Estimate the amount of battery power already used.</source>
        <translation>Estime la part de la charge de la batterie déjà utilisée.</translation>
    </message>
    <message>
        <source>What part of the illustration is pink?</source>
        <translation>Quelle fraction de l&apos;image est rose&#xa0;?</translation>
    </message>
    <message>
        <source>What portion of the sphere is missing?</source>
        <translation>Quelle fraction de la boule manque&#xa0;?</translation>
    </message>
    <message>
        <source>What portion of the sphere remains?</source>
        <translation>Quelle fraction de la boule reste&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie is brown?</source>
        <translation>Quelle fraction de la tarte est marron&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie is green?</source>
        <translation>Quelle fraction de la tarte est verte&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie is yellow?</source>
        <translation>Quelle fraction de la tarte est jaune&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie is red?</source>
        <translation>Quelle fraction de la tarte est rouge&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie is light blue?</source>
        <translation>Quelle fraction de la tarte est bleu clair&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie is white?</source>
        <translation>Quelle fraction de la tarte est blanche&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie is blue?</source>
        <translation>Quelle fraction de la tarte est bleue&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie is orange?</source>
        <translation>Quelle fraction de la tarte est orange&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is green?</source>
        <translation>Quelle fraction du diagramme circulaire est verte&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is red?</source>
        <translation>Quelle fraction du diagramme circulaire est rouge&#xa0;?</translation>
    </message>
    <message>
        <source>Reduce the fraction to the lowest possible equivalent.</source>
        <translation>Simplifie la fraction le plus possible.</translation>
    </message>
    <message>
        <source>What fraction of the pie does each blue piece constitute?</source>
        <translation>Quelle fraction de la tarte représente chaque part bleue&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each light blue piece constitute?</source>
        <translation>Quelle fraction de la tarte représente chaque part bleu clair&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each brown piece constitute?</source>
        <translation>Quelle fraction de la tarte représente chaque part marron&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each white piece constitute?</source>
        <translation>Quelle fraction de la tarte représente chaque part blanche&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each orange piece constitute?</source>
        <translation>Quelle fraction de la tarte représente chaque part orange&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each red piece constitute?</source>
        <translation>Quelle fraction de la tarte représente chaque part rouge&#xa0;?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each green piece constitute?</source>
        <translation>Quelle fraction de la tarte représente chaque part verte&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation>un rapport de score</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>trop court pour un en-tête de message</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>plus grand qu&apos;un rapport de score ne peut l&apos;être</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>son champ de longueur ne correspond pas à sa taille</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>ce n&apos;est pas un rapport de score (mauvais numéro de commande)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>son texte n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
</context>
<context>
    <name>Decoration</name>
    <message>
        <source>Vumo Tallimo</source>
        <translation>Vumo Tallimo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Pie chart</source>
        <translation>Diagramme circulaire</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fraction Drill</source>
        <translation>Exercices sur les fractions</translation>
    </message>
    <message>
        <source>Practise fractions: recognise, estimate, reduce, add and subtract</source>
        <translation>S&apos;entraîner aux fractions&#xa0;: reconnaître, estimer, simplifier, additionner et soustraire</translation>
    </message>
    <message>
        <source>fractions;maths;math;arithmetic;school;drill;practice;</source>
        <translation>fractions;maths;mathématiques;math;arithmétique;calcul;école;exercices;entraînement;</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Addition Practice</source>
        <translation>Entraînement aux additions</translation>
    </message>
    <message>
        <source>Estimation Practice</source>
        <translation>Entraînement à l&apos;estimation</translation>
    </message>
    <message>
        <source>Recognition Practice</source>
        <translation>Entraînement à la reconnaissance</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Simplifier des fractions</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Entraînement aux soustractions</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Welcome to Vumo Tallimo 2.2</source>
        <translation>Bienvenue dans Vumo Tallimo 2.2</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a practice program for fractions. It shows you a picture and a question, and you choose the right fraction from four answers. It is made for pupils who are learning what fractions mean and how to work with them, in class or at home.</source>
        <translation>Vumo Tallimo est un programme pour t&apos;entraîner aux fractions. Il te montre une image et une question, et tu choisis la bonne fraction parmi quatre réponses. Il est fait pour les élèves qui apprennent ce que veulent dire les fractions et comment calculer avec elles, en classe ou à la maison.</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>Comment se passe une série</translation>
    </message>
    <message>
        <source>1. Choose a practice mode in the first window, for example &quot;Simple Recognition&quot;, and click Begin.
2. Look at the picture and read the question.
3. Click the answer you think is right, then press Enter (or Return).
4. A right answer scores a point, and the next problem follows at once.
5. After a wrong answer the program shows you the correct answer. Look at it, then click OK or press Enter to go on.
6. A round has ten problems. At the end you see your score out of ten. Click &quot;More Practice&quot; for another round, or &quot;Quit&quot; to stop.</source>
        <translation>1. Dans la première fenêtre, choisis un mode d&apos;entraînement, par exemple «&#xa0;Reconnaissance simple&#xa0;», et clique sur Démarrer.
2. Regarde l&apos;image et lis la question.
3. Clique sur la réponse que tu crois juste, puis clique sur Valider (ou appuie sur la touche Entrée).
4. Une bonne réponse rapporte un point, et le problème suivant arrive tout de suite.
5. Après une mauvaise réponse, le programme te montre la bonne réponse. Regarde-la, puis clique sur OK ou appuie sur Entrée pour continuer.
6. Une série compte dix problèmes. À la fin, tu vois ton score sur dix. Clique sur «&#xa0;Nouvelle série&#xa0;» pour recommencer, ou sur «&#xa0;Quitter&#xa0;» pour t&apos;arrêter.</translation>
    </message>
    <message>
        <source>Every round picks ten problems at random, and no problem comes twice in the same round, so each round is a little different.</source>
        <translation>Chaque série tire dix problèmes au hasard, et aucun problème ne revient deux fois dans la même série&#xa0;: chaque série est donc un peu différente.</translation>
    </message>
    <message>
        <source>Want to stop a round early? Choose &quot;End This Round&quot; from the File menu. You go back to the first window, and the round is not scored.</source>
        <translation>Tu veux arrêter une série avant la fin&#xa0;? Choisis «&#xa0;Arrêter la série&#xa0;» dans le menu Fichier. Tu reviens à la première fenêtre, et la série n&apos;est pas comptée.</translation>
    </message>
    <message>
        <source>Use the topics on the left to read more. You can open this help at any time with &quot;Vumo Tallimo Help&quot; in the Help menu, also in the middle of a round; your round waits for you.</source>
        <translation>Utilise les rubriques à gauche pour en lire plus. Tu peux ouvrir cette aide à tout moment avec «&#xa0;Aide de Vumo Tallimo&#xa0;» dans le menu Aide, même au milieu d&apos;une série&#xa0;; ta série t&apos;attend.</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>Vumo Tallimo has five practice modes. Each one has its own collection of problems (between 42 and 60), and every problem has a picture to help you think.</source>
        <translation>Vumo Tallimo a cinq modes d&apos;entraînement. Chacun a sa propre collection de problèmes (entre 42 et 60), et chaque problème a une image pour t&apos;aider à réfléchir.</translation>
    </message>
    <message>
        <source>• Simple Recognition
What fraction of the pie is red? Each picture shows a pie cut into equal pieces, and you name the fraction of it that has one colour, such as 3/4 or 2/5. This is the place to start.</source>
        <translation>• Reconnaissance simple
Quelle fraction de la tarte est rouge&#xa0;? Chaque image montre une tarte coupée en parts égales, et tu donnes la fraction de la tarte coloriée d&apos;une couleur donnée, comme 3/4 ou 2/5. C&apos;est par ici qu&apos;il faut commencer.</translation>
    </message>
    <message>
        <source>• Addition Practice
The picture shows two fractions being added, and you choose their sum. Some problems have the same denominator; others need a common denominator first.</source>
        <translation>• Additions
L&apos;image montre deux fractions que l&apos;on additionne, et tu choisis leur somme. Certains problèmes ont le même dénominateur&#xa0;; pour d&apos;autres, il faut d&apos;abord trouver un dénominateur commun.</translation>
    </message>
    <message>
        <source>• Subtraction Practice
The picture shows one fraction taken away from another, and you choose what is left.</source>
        <translation>• Soustractions
L&apos;image montre une fraction que l&apos;on enlève d&apos;une autre, et tu choisis ce qui reste.</translation>
    </message>
    <message>
        <source>• Reduce Fractions
A fraction in its lowest terms uses the smallest numbers possible: 4/8 is the same amount as 1/2. Some problems show a pie and ask for its fraction in lowest terms; others give you a fraction to reduce.</source>
        <translation>• Simplifier des fractions
Une fraction irréductible s&apos;écrit avec les plus petits nombres possibles&#xa0;: 4/8, c&apos;est la même quantité que 1/2. Certains problèmes montrent une tarte et demandent sa fraction sous forme irréductible&#xa0;; d&apos;autres te donnent une fraction à simplifier.</translation>
    </message>
    <message>
        <source>• Estimate Fractional Values
How much of the circle remains? How much charge is left in the battery? Here the parts are not marked off, so you estimate and choose the fraction that comes closest.</source>
        <translation>• Estimer des fractions
Quelle fraction du disque reste&#xa0;? Combien de charge reste-t-il dans la batterie&#xa0;? Ici, les parts ne sont pas marquées&#xa0;: tu estimes, et tu choisis la fraction la plus proche.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Le score</translation>
    </message>
    <message>
        <source>A round has ten problems. Each right answer scores one point. When you answer wrongly, the program shows the correct answer before you go on, so every mistake is a chance to learn. The score is shown during the round and again at the end.</source>
        <translation>Une série compte dix problèmes. Chaque bonne réponse rapporte un point. Quand tu te trompes, le programme te montre la bonne réponse avant de continuer&#xa0;: chaque erreur est une occasion d&apos;apprendre. Le score s&apos;affiche pendant la série et encore à la fin.</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Pour les enseignants</translation>
    </message>
    <message>
        <source>The program keeps no settings and writes no files on the computer. If you would like to collect your pupils&apos; results, see &quot;Frequently Asked Questions&quot; and &quot;Other Titles&quot;.</source>
        <translation>Le programme ne garde aucun réglage et n&apos;écrit aucun fichier sur l&apos;ordinateur. Si vous souhaitez recueillir les résultats de vos élèves, consultez «&#xa0;Questions fréquentes&#xa0;» et «&#xa0;Autres programmes&#xa0;».</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Configuration requise</translation>
    </message>
    <message>
        <source>Vumo Tallimo 2.2 is built with Qt 6 and runs on Linux, macOS and Windows.</source>
        <translation>Vumo Tallimo 2.2 est développé avec Qt 6 et fonctionne sous Linux, macOS et Windows.</translation>
    </message>
    <message>
        <source>• Linux: a current 64-bit distribution with Qt 6.4 or newer, for example Debian 12 or Ubuntu 22.04 or later.
• macOS: a version supported by Qt 6 (macOS 11 Big Sur or later is recommended).
• Windows: Windows 10 or Windows 11, 64-bit.</source>
        <translation>• Linux&#xa0;: une distribution 64 bits récente avec Qt 6.4 ou plus récent, par exemple Debian 12 ou Ubuntu 22.04 ou plus récent.
• macOS&#xa0;: une version prise en charge par Qt 6 (macOS 11 Big Sur ou plus récent est conseillé).
• Windows&#xa0;: Windows 10 ou Windows 11, 64 bits.</translation>
    </message>
    <message>
        <source>You also need:</source>
        <translation>Il faut aussi&#xa0;:</translation>
    </message>
    <message>
        <source>• A screen of at least 800 × 600 pixels.
• A mouse or touchpad, and a keyboard.
• A few megabytes of disk space for the program with its pictures and sounds, and room for Qt 6 where it is not installed already.</source>
        <translation>• Un écran d&apos;au moins 800 × 600 pixels.
• Une souris ou un pavé tactile, et un clavier.
• Quelques mégaoctets d&apos;espace disque pour le programme avec ses images et ses sons, et de la place pour Qt 6 s&apos;il n&apos;est pas déjà installé.</translation>
    </message>
    <message>
        <source>Sound is optional. With speakers or headphones you hear a short sound for each step and for right and wrong answers. On a computer without a sound device the program works just the same, silently.</source>
        <translation>Le son est facultatif. Avec des haut-parleurs ou un casque, tu entends un petit son à chaque étape et pour les bonnes et les mauvaises réponses. Sur un ordinateur sans carte son, le programme fonctionne de la même façon, en silence.</translation>
    </message>
    <message>
        <source>A network is optional too. It is only used when a teacher collects results with Vumo Marklo (see &quot;Other Titles&quot;). The program never connects to the internet by itself.</source>
        <translation>Le réseau est facultatif lui aussi. Il ne sert que si un enseignant recueille les résultats avec Vumo Marklo (voir «&#xa0;Autres programmes&#xa0;»). Le programme ne se connecte jamais à Internet de lui-même.</translation>
    </message>
    <message>
        <source>Keep the program together with its files: the pictures, sounds and help pages live in the &quot;Resources&quot; folder inside the program&apos;s bundle, and the program looks for them there.</source>
        <translation>Garde le programme avec ses fichiers&#xa0;: les images, les sons et les pages d&apos;aide se trouvent dans le dossier «&#xa0;Resources&#xa0;» à l&apos;intérieur du dossier du programme, et le programme les cherche là.</translation>
    </message>
    <message>
        <source>What&apos;s new in Vumo Tallimo 2.2?</source>
        <translation>Quoi de neuf dans Vumo Tallimo 2.2&#xa0;?</translation>
    </message>
    <message>
        <source>• Runs on Linux, macOS and Windows. Version 2.2 is built with Qt 6 and looks at home on each system, using the system&apos;s own font.
• New pictures and sounds. Every illustration, title picture and sound has been made afresh, and all of them may be shared freely (see &quot;Use and Distribution&quot;).
• Works without sound. On a computer without speakers or a sound device the program simply runs silently.
• Score collection with Vumo Marklo. In a classroom where the teacher runs the collector, the results window asks for the pupil&apos;s name and sends the result to the teacher&apos;s computer when it closes. The About window tells you whether collection is switched on.
• New help pages, written for pupils and teachers.</source>
        <translation>• Fonctionne sous Linux, macOS et Windows. La version 2.2 est développée avec Qt 6 et s&apos;intègre à chaque système, avec la police du système.
• De nouvelles images et de nouveaux sons. Chaque illustration, chaque image de titre et chaque son a été refait, et tous peuvent être partagés librement (voir «&#xa0;Utilisation et diffusion&#xa0;»).
• Fonctionne sans son. Sur un ordinateur sans haut-parleurs ni carte son, le programme tourne simplement en silence.
• Collecte des scores avec Vumo Marklo. Dans une classe où l&apos;enseignant fait tourner le collecteur, la fenêtre des résultats demande le nom de l&apos;élève et envoie le résultat à l&apos;ordinateur de l&apos;enseignant quand elle se ferme. La fenêtre «&#xa0;À propos&#xa0;» indique si la collecte est activée.
• De nouvelles pages d&apos;aide, écrites pour les élèves et les enseignants.</translation>
    </message>
    <message>
        <source>The five practice modes keep their 254 problems, so pupils who know an earlier version will find everything where it was.</source>
        <translation>Les cinq modes d&apos;entraînement gardent leurs 254 problèmes&#xa0;: les élèves qui connaissent une version précédente retrouveront tout à sa place.</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message>
        <source>I hear no sound. What can I do?
Check that the computer&apos;s volume is up and not muted, and that speakers or headphones are connected. If the computer has no working sound device, Vumo Tallimo runs silently; nothing is wrong with the program. On Linux, make sure the sound system (PulseAudio or PipeWire) is running. Sound is never needed to practise.</source>
        <translation>Je n&apos;entends aucun son. Que faire&#xa0;?
Vérifie que le son de l&apos;ordinateur est allumé et assez fort, et que des haut-parleurs ou un casque sont branchés. Si l&apos;ordinateur n&apos;a pas de carte son qui marche, Vumo Tallimo fonctionne en silence&#xa0;; le programme n&apos;a aucun problème. Sous Linux, vérifie que le système de son (PulseAudio ou PipeWire) est lancé. Le son n&apos;est jamais nécessaire pour s&apos;entraîner.</translation>
    </message>
    <message>
        <source>Pictures are missing, or a message with a number like [500] appears.
The pictures are kept in the &quot;Resources&quot; folder inside the program&apos;s bundle (&quot;Vumo Tallimo.app&quot;). If the program file was moved out of its bundle, or files were removed from that folder, the title pictures stay blank, and a missing or damaged picture file stops the program with a message that ends in a number in brackets. Install the program again, and keep the whole &quot;Vumo Tallimo.app&quot; folder together. If the message comes back, write to us and tell us the number (see &quot;Support&quot;).</source>
        <translation>Des images manquent, ou un message avec un nombre comme [500] apparaît.
Les images sont rangées dans le dossier «&#xa0;Resources&#xa0;» à l&apos;intérieur du dossier du programme («&#xa0;Vumo Tallimo.app&#xa0;»). Si le fichier du programme a été sorti de son dossier, ou si des fichiers ont été enlevés de ce dossier, les images de titre restent vides, et un fichier d&apos;image manquant ou abîmé arrête le programme avec un message qui se termine par un nombre entre crochets. Installe de nouveau le programme, et garde tout le dossier «&#xa0;Vumo Tallimo.app&#xa0;» ensemble. Si le message revient, écris-nous en nous donnant le nombre (voir «&#xa0;Assistance&#xa0;»).</translation>
    </message>
    <message>
        <source>How do I end a round early?
Choose &quot;End This Round&quot; from the File menu. You go back to the choice of practice modes; the round is not scored.</source>
        <translation>Comment arrêter une série avant la fin&#xa0;?
Choisis «&#xa0;Arrêter la série&#xa0;» dans le menu Fichier. Tu reviens au choix des modes d&apos;entraînement&#xa0;; la série n&apos;est pas comptée.</translation>
    </message>
    <message>
        <source>Can I choose how many problems a round has?
No. Every round has ten problems, chosen at random from the mode&apos;s collection, and none is repeated within a round.</source>
        <translation>Puis-je choisir combien de problèmes compte une série&#xa0;?
Non. Chaque série compte dix problèmes, tirés au hasard dans la collection du mode, et aucun ne revient dans une même série.</translation>
    </message>
    <message>
        <source>Does the program save my scores?
No. Vumo Tallimo writes no files. Your score is shown at the end of each round. A teacher can collect results with Vumo Marklo (see the next question).</source>
        <translation>Le programme enregistre-t-il mes scores&#xa0;?
Non. Vumo Tallimo n&apos;écrit aucun fichier. Ton score s&apos;affiche à la fin de chaque série. Un enseignant peut recueillir les résultats avec Vumo Marklo (voir la question suivante).</translation>
    </message>
    <message>
        <source>How does a teacher collect the pupils&apos; results?
Results can be sent over the classroom network to the teacher&apos;s computer:
1. On the teacher&apos;s computer, run the collector program &quot;tallimo-collector&quot; and let it make a key file: tallimo-collector --new-key-file MarkloKeyFile
2. Copy that file, named exactly &quot;MarkloKeyFile&quot;, into the folder that holds &quot;Vumo Tallimo.app&quot; on each pupil&apos;s computer, right next to the program&apos;s bundle.
3. Keep the collector running on the teacher&apos;s computer while the class practises: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
When the key file is in place, the About window says &quot;Vumo Marklo compatibility is active.&quot; At the end of each round the pupils type their name on the results window, and the result arrives at the collector when they click &quot;More Practice&quot; or &quot;Quit&quot;. All computers must be on the same local network. Run &quot;tallimo-collector --help&quot; for more.</source>
        <translation>Comment un enseignant recueille-t-il les résultats des élèves&#xa0;?
Les résultats peuvent être envoyés par le réseau de la classe à l&apos;ordinateur de l&apos;enseignant&#xa0;:
1. Sur l&apos;ordinateur de l&apos;enseignant, lancez le programme collecteur «&#xa0;tallimo-collector&#xa0;» et faites-lui créer un fichier clé&#xa0;: tallimo-collector --new-key-file MarkloKeyFile
2. Copiez ce fichier, nommé exactement «&#xa0;MarkloKeyFile&#xa0;», dans le dossier qui contient «&#xa0;Vumo Tallimo.app&#xa0;» sur l&apos;ordinateur de chaque élève, juste à côté du dossier du programme.
3. Laissez le collecteur tourner sur l&apos;ordinateur de l&apos;enseignant pendant que la classe s&apos;entraîne&#xa0;: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
Quand le fichier clé est en place, la fenêtre «&#xa0;À propos&#xa0;» indique «&#xa0;La compatibilité Vumo Marklo est active.&#xa0;» À la fin de chaque série, les élèves tapent leur nom dans la fenêtre des résultats, et le résultat arrive au collecteur quand ils cliquent sur «&#xa0;Nouvelle série&#xa0;» ou «&#xa0;Quitter&#xa0;». Tous les ordinateurs doivent être sur le même réseau local. Lancez «&#xa0;tallimo-collector --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>A result did not arrive at the collector.
The collector must already be running when the round ends; results are sent once and not sent again. Check that both computers are on the same local network and that the teacher&apos;s firewall lets in UDP port 5563.</source>
        <translation>Un résultat n&apos;est pas arrivé au collecteur.
Le collecteur doit déjà tourner quand la série se termine&#xa0;; les résultats sont envoyés une seule fois et jamais renvoyés. Vérifiez que les deux ordinateurs sont sur le même réseau local et que le pare-feu de l&apos;enseignant laisse entrer le port UDP 5563.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Found a problem, or have a question or an idea? We would like to hear from you.</source>
        <translation>Tu as trouvé un problème, ou tu as une question ou une idée&#xa0;? Écris-nous, nous serons contents de te lire&#xa0;!</translation>
    </message>
    <message>
        <source>Write to: @TALLIMO_SUPPORT_EMAIL@</source>
        <translation>Écris à&#xa0;: @TALLIMO_SUPPORT_EMAIL@</translation>
    </message>
    <message>
        <source>To help us find the problem quickly, please tell us:</source>
        <translation>Pour nous aider à trouver le problème vite, dis-nous s&apos;il te plaît&#xa0;:</translation>
    </message>
    <message>
        <source>• the version of Vumo Tallimo (the About window in the Help menu shows it, for example &quot;Version 2.2&quot;);
• your system and its version, for example Windows 11, macOS 14 or Debian 12;
• what you did, what you expected to happen, and what happened instead;
• the exact words of any message the program showed, including a number in brackets such as [500];
• a screenshot, if you can make one.</source>
        <translation>• la version de Vumo Tallimo (la fenêtre «&#xa0;À propos&#xa0;» du menu Aide l&apos;affiche, par exemple «&#xa0;Version 2.2&#xa0;»)&#xa0;;
• ton système et sa version, par exemple Windows 11, macOS 14 ou Debian 12&#xa0;;
• ce que tu as fait, ce que tu attendais, et ce qui s&apos;est passé à la place&#xa0;;
• les mots exacts de tout message affiché par le programme, y compris un nombre entre crochets comme [500]&#xa0;;
• une capture d&apos;écran, si tu peux en faire une.</translation>
    </message>
    <message>
        <source>News, answers and any available updates are on the web at:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Les nouvelles, les réponses et les éventuelles mises à jour sont sur le web à l&apos;adresse&#xa0;:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Teachers: if score collection does not work, please also tell us how the collector was started and where the &quot;MarkloKeyFile&quot; key file is.</source>
        <translation>Enseignants&#xa0;: si la collecte des scores ne fonctionne pas, dites-nous aussi comment le collecteur a été lancé et où se trouve le fichier clé «&#xa0;MarkloKeyFile&#xa0;».</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Utilisation et diffusion</translation>
    </message>
    <message>
        <source>Vumo Tallimo is free. You may use it in as many classrooms and on as many computers as you like, give copies to pupils and colleagues, and share it with anyone, at school or at home.</source>
        <translation>Vumo Tallimo est gratuit. Vous pouvez l&apos;utiliser dans autant de classes et sur autant d&apos;ordinateurs que vous le voulez, en donner des copies aux élèves et aux collègues, et le partager avec tout le monde, à l&apos;école ou à la maison.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>Le programme</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo.
Vumo Tallimo is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).</source>
        <translation>Copyright © 2026 Vumo.
Vumo Tallimo est un logiciel libre&#xa0;: vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU (GNU General Public License) telle que publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Vumo Tallimo is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Vumo Tallimo est distribué dans l&apos;espoir qu&apos;il sera utile, mais SANS AUCUNE GARANTIE&#xa0;; sans même la garantie implicite de QUALITÉ MARCHANDE ou d&apos;ADÉQUATION À UN USAGE PARTICULIER. Consultez la Licence publique générale GNU pour plus de détails&#xa0;: https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>The pictures, sounds and help texts</source>
        <translation>Les images, les sons et les textes d&apos;aide</translation>
    </message>
    <message>
        <source>All illustrations, pictures, sounds and help texts were made by the Vumo Tallimo project itself; the pictures and sounds are drawn and synthesised from the program&apos;s own source code when it is built. They are licensed under the Creative Commons Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0): you may copy, change and share them, also in your own teaching material, as long as you name &quot;Vumo Tallimo&quot; as their source and share your changes under the same licence. https://creativecommons.org/licenses/by-sa/4.0/</source>
        <translation>Toutes les illustrations, images, sons et textes d&apos;aide ont été créés par le projet Vumo Tallimo lui-même&#xa0;; les images et les sons sont dessinés et synthétisés à partir du code source du programme au moment de sa construction. Ils sont placés sous la licence Creative Commons Attribution - Partage dans les mêmes conditions 4.0 International (CC BY-SA 4.0)&#xa0;: vous pouvez les copier, les modifier et les partager, y compris dans votre propre matériel pédagogique, à condition de citer «&#xa0;Vumo Tallimo&#xa0;» comme source et de partager vos modifications sous la même licence. https://creativecommons.org/licenses/by-sa/4.0/</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
    <message>
        <source>Vumo Tallimo is built with Qt 6 (GNU LGPL version 3), SDL2 (zlib licence) and SQLite (public domain). Each keeps its own licence.</source>
        <translation>Vumo Tallimo est développé avec Qt 6 (GNU LGPL version 3), SDL2 (licence zlib) et SQLite (domaine public). Chacune garde sa propre licence.</translation>
    </message>
    <message>
        <source>The source code and the licence texts are available from:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Le code source et les textes des licences sont disponibles à l&apos;adresse&#xa0;:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Autres programmes</translation>
    </message>
    <message>
        <source>Vumo Marklo — collecting the class&apos;s results</source>
        <translation>Vumo Marklo — recueillir les résultats de la classe</translation>
    </message>
    <message>
        <source>Vumo Marklo collects the results of Vumo Tallimo on the classroom network. When a pupil finishes a round, the result (name, practice mode, score, time and date) goes straight to the teacher&apos;s computer. The collector shows each result as it arrives and can add it to a CSV file that opens in any spreadsheet program, so you have the whole class&apos;s work in one place without collecting papers.</source>
        <translation>Vumo Marklo recueille les résultats de Vumo Tallimo sur le réseau de la classe. Quand un élève termine une série, le résultat (nom, mode d&apos;entraînement, score, heure et date) arrive directement sur l&apos;ordinateur de l&apos;enseignant. Le collecteur affiche chaque résultat dès son arrivée et peut l&apos;ajouter à un fichier CSV qui s&apos;ouvre dans n&apos;importe quel tableur&#xa0;: vous avez ainsi le travail de toute la classe au même endroit, sans ramasser de feuilles.</translation>
    </message>
    <message>
        <source>The collector comes with Vumo Tallimo as the program &quot;tallimo-collector&quot;. It makes the &quot;MarkloKeyFile&quot; key file that switches collection on for your classroom; &quot;Frequently Asked Questions&quot; explains the three steps of setting it up.</source>
        <translation>Le collecteur est fourni avec Vumo Tallimo, sous la forme du programme «&#xa0;tallimo-collector&#xa0;». Il crée le fichier clé «&#xa0;MarkloKeyFile&#xa0;» qui active la collecte pour votre classe&#xa0;; «&#xa0;Questions fréquentes&#xa0;» explique les trois étapes de sa mise en place.</translation>
    </message>
    <message>
        <source>Find out more at:
@TALLIMO_COLLECTOR_URL@</source>
        <translation>Pour en savoir plus&#xa0;:
@TALLIMO_COLLECTOR_URL@</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>yellow box</source>
        <translation>rectangle jaune</translation>
    </message>
    <message>
        <source>blue box</source>
        <translation>rectangle bleu</translation>
    </message>
</context>
<context>
    <name>IllustrationDescription</name>
    <message>
        <source>The fraction 12/14 in large type, over a bar of fourteen equal parts with twelve of them shaded blue.</source>
        <translation>La fraction 12/14 en grands chiffres, au-dessus d&apos;une barre de quatorze parties égales, dont douze coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 21/24 in large type, over a bar of twenty-four equal parts with twenty-one of them shaded blue.</source>
        <translation>La fraction 21/24 en grands chiffres, au-dessus d&apos;une barre de vingt-quatre parties égales, dont vingt et une coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 5/10 in large type, over a bar of ten equal parts with five of them shaded blue.</source>
        <translation>La fraction 5/10 en grands chiffres, au-dessus d&apos;une barre de dix parties égales, dont cinq coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 9/15 in large type, over a bar of fifteen equal parts with nine of them shaded blue.</source>
        <translation>La fraction 9/15 en grands chiffres, au-dessus d&apos;une barre de quinze parties égales, dont neuf coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 4/12 in large type, over a bar of twelve equal parts with four of them shaded blue.</source>
        <translation>La fraction 4/12 en grands chiffres, au-dessus d&apos;une barre de douze parties égales, dont quatre coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 16/18 in large type, over a bar of eighteen equal parts with sixteen of them shaded blue.</source>
        <translation>La fraction 16/18 en grands chiffres, au-dessus d&apos;une barre de dix-huit parties égales, dont seize coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 18/20 in large type, over a bar of twenty equal parts with eighteen of them shaded blue.</source>
        <translation>La fraction 18/20 en grands chiffres, au-dessus d&apos;une barre de vingt parties égales, dont dix-huit coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 8/12 in large type, over a bar of twelve equal parts with eight of them shaded blue.</source>
        <translation>La fraction 8/12 en grands chiffres, au-dessus d&apos;une barre de douze parties égales, dont huit coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 15/21 in large type, over a bar of twenty-one equal parts with fifteen of them shaded blue.</source>
        <translation>La fraction 15/21 en grands chiffres, au-dessus d&apos;une barre de vingt et une parties égales, dont quinze coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 22/24 in large type, over a bar of twenty-four equal parts with twenty-two of them shaded blue.</source>
        <translation>La fraction 22/24 en grands chiffres, au-dessus d&apos;une barre de vingt-quatre parties égales, dont vingt-deux coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 12/15 in large type, over a bar of fifteen equal parts with twelve of them shaded blue.</source>
        <translation>La fraction 12/15 en grands chiffres, au-dessus d&apos;une barre de quinze parties égales, dont douze coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 10/14 in large type, over a bar of fourteen equal parts with ten of them shaded blue.</source>
        <translation>La fraction 10/14 en grands chiffres, au-dessus d&apos;une barre de quatorze parties égales, dont dix coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 14/16 in large type, over a bar of sixteen equal parts with fourteen of them shaded blue.</source>
        <translation>La fraction 14/16 en grands chiffres, au-dessus d&apos;une barre de seize parties égales, dont quatorze coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 48/50 in large type, over a bar of fifty equal parts with forty-eight of them shaded blue.</source>
        <translation>La fraction 48/50 en grands chiffres, au-dessus d&apos;une barre de cinquante parties égales, dont quarante-huit coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 10/15 in large type, over a bar of fifteen equal parts with ten of them shaded blue.</source>
        <translation>La fraction 10/15 en grands chiffres, au-dessus d&apos;une barre de quinze parties égales, dont dix coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 6/9 in large type, over a bar of nine equal parts with six of them shaded blue.</source>
        <translation>La fraction 6/9 en grands chiffres, au-dessus d&apos;une barre de neuf parties égales, dont six coloriées en bleu.</translation>
    </message>
    <message>
        <source>The fraction 6/22 in large type, over a bar of twenty-two equal parts with six of them shaded blue.</source>
        <translation>La fraction 6/22 en grands chiffres, au-dessus d&apos;une barre de vingt-deux parties égales, dont six coloriées en bleu.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, two green, two light blue, two red.</source>
        <translation>Une tarte en huit parts égales&#xa0;: deux marron, deux vertes, deux bleu clair, deux rouges.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, one green, two yellow, two red, one light blue.</source>
        <translation>Une tarte en huit parts égales&#xa0;: deux marron, une verte, deux jaunes, deux rouges, une bleu clair.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: three brown, two light blue, two yellow, one green, two red.</source>
        <translation>Une tarte en dix parts égales&#xa0;: trois marron, deux bleu clair, deux jaunes, une verte, deux rouges.</translation>
    </message>
    <message>
        <source>Two separate pies. The left pie in ten equal pieces: four brown, one light blue, five green. The right pie in seven equal pieces: one white, three red, three orange.</source>
        <translation>Deux tartes séparées. La tarte de gauche en dix parts égales&#xa0;: quatre marron, une bleu clair, cinq vertes. La tarte de droite en sept parts égales&#xa0;: une blanche, trois rouges, trois orange.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: five brown, two yellow, three green.</source>
        <translation>Une tarte en dix parts égales&#xa0;: cinq marron, deux jaunes, trois vertes.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: four brown, three white, two yellow, three red.</source>
        <translation>Une tarte en douze parts égales&#xa0;: quatre marron, trois blanches, deux jaunes, trois rouges.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: nine yellow, three red.</source>
        <translation>Une tarte en douze parts égales&#xa0;: neuf jaunes, trois rouges.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: eleven yellow, one red.</source>
        <translation>Une tarte en douze parts égales&#xa0;: onze jaunes, une rouge.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: four blue, one green.</source>
        <translation>Une tarte en cinq parts égales&#xa0;: quatre bleues, une verte.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: two green, three blue.</source>
        <translation>Une tarte en cinq parts égales&#xa0;: deux vertes, trois bleues.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two green, one red, one yellow.</source>
        <translation>Une tarte en quatre parts égales&#xa0;: deux vertes, une rouge, une jaune.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two orange, one green, one white.</source>
        <translation>Une tarte en quatre parts égales&#xa0;: deux orange, une verte, une blanche.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: three orange, one green.</source>
        <translation>Une tarte en quatre parts égales&#xa0;: trois orange, une verte.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: four orange.</source>
        <translation>Une tarte en quatre parts égales&#xa0;: quatre orange.</translation>
    </message>
    <message>
        <source>A pie in seven equal pieces: three red, two green, two yellow.</source>
        <translation>Une tarte en sept parts égales&#xa0;: trois rouges, deux vertes, deux jaunes.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: three green, two light blue, two brown, one red.</source>
        <translation>Une tarte en huit parts égales&#xa0;: trois vertes, deux bleu clair, deux marron, une rouge.</translation>
    </message>
    <message>
        <source>A beach ball of six equal slices: three red, three yellow.</source>
        <translation>Un ballon de plage en six quartiers égaux&#xa0;: trois rouges, trois jaunes.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three red, six green.</source>
        <translation>Une grille de neuf cases égales en trois rangées de trois&#xa0;: trois rouges, six vertes.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, three red, three green.</source>
        <translation>Une grille de neuf cases égales en trois rangées de trois&#xa0;: trois jaunes, trois rouges, trois vertes.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, six red.</source>
        <translation>Une grille de neuf cases égales en trois rangées de trois&#xa0;: trois jaunes, six rouges.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: five red, three green, one yellow.</source>
        <translation>Une grille de neuf cases égales en trois rangées de trois&#xa0;: cinq rouges, trois vertes, une jaune.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three purple, two yellow, one green.</source>
        <translation>Un hexagone de six triangles égaux&#xa0;: trois violets, deux jaunes, un vert.</translation>
    </message>
    <message>
        <source>A grid of four equal squares in two rows of two: three red, one blue.</source>
        <translation>Une grille de quatre cases égales en deux rangées de deux&#xa0;: trois rouges, une bleue.</translation>
    </message>
    <message>
        <source>A blue box beside a yellow box of the same height. The blue box is one half as wide as the yellow box.</source>
        <translation>Un rectangle bleu à côté d&apos;un rectangle jaune de même hauteur. La largeur du rectangle bleu est la moitié de celle du rectangle jaune.</translation>
    </message>
    <message>
        <source>A grid of eight equal squares in two rows of four: four gray, four purple.</source>
        <translation>Une grille de huit cases égales en deux rangées de quatre&#xa0;: quatre grises, quatre violettes.</translation>
    </message>
    <message>
        <source>A circle with one quarter cut out; a dashed outline marks the missing piece.</source>
        <translation>Un disque dont un quart a été découpé&#xa0;; un contour en pointillés montre la part manquante.</translation>
    </message>
    <message>
        <source>A battery of ten equal cells, one of them charged.</source>
        <translation>Une batterie de dix segments égaux, dont un chargé.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, one of them charged.</source>
        <translation>Une batterie de quatre segments égaux, dont un chargé.</translation>
    </message>
    <message>
        <source>A battery of three equal cells, one of them charged.</source>
        <translation>Une batterie de trois segments égaux, dont un chargé.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, two of them charged.</source>
        <translation>Une batterie de quatre segments égaux, dont deux chargés.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, three of them charged.</source>
        <translation>Une batterie de quatre segments égaux, dont trois chargés.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: five green, one yellow.</source>
        <translation>Un hexagone de six triangles égaux&#xa0;: cinq verts, un jaune.</translation>
    </message>
    <message>
        <source>A beach ball of four equal slices: one blue, three green.</source>
        <translation>Un ballon de plage en quatre quartiers égaux&#xa0;: un bleu, trois verts.</translation>
    </message>
    <message>
        <source>A flag of four equal upright stripes, left to right pink, pink, blue, pink; that is three pink, one blue.</source>
        <translation>Un drapeau de quatre bandes verticales égales, de gauche à droite rose, rose, bleue, rose&#xa0;; soit trois roses, une bleue.</translation>
    </message>
    <message>
        <source>A flag of three equal lying bands, top to bottom blue, pink, blue; that is two blue, one pink.</source>
        <translation>Un drapeau de trois bandes horizontales égales, de haut en bas bleue, rose, bleue&#xa0;; soit deux bleues, une rose.</translation>
    </message>
    <message>
        <source>A beach ball of eight equal slices: four green, four blue.</source>
        <translation>Un ballon de plage en huit quartiers égaux&#xa0;: quatre verts, quatre bleus.</translation>
    </message>
    <message>
        <source>A grid of sixteen equal squares in four rows of four: eight pink, eight blue.</source>
        <translation>Une grille de seize cases égales en quatre rangées de quatre&#xa0;: huit roses, huit bleues.</translation>
    </message>
    <message>
        <source>A grid of ten equal squares in two rows of five: nine blue, one green.</source>
        <translation>Une grille de dix cases égales en deux rangées de cinq&#xa0;: neuf bleues, une verte.</translation>
    </message>
    <message>
        <source>A ball with one half cut away.</source>
        <translation>Une boule dont une moitié a été enlevée.</translation>
    </message>
    <message>
        <source>A ball with one quarter cut away.</source>
        <translation>Une boule dont un quart a été enlevé.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three yellow, three purple.</source>
        <translation>Un hexagone de six triangles égaux&#xa0;: trois jaunes, trois violets.</translation>
    </message>
    <message>
        <source>The sum 2/8 plus 4/8 equals what? Under each fraction, a pie in eight equal pieces, two of them shaded blue; and a pie in eight equal pieces, four of them shaded orange.</source>
        <translation>La somme 2/8 plus 4/8 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont deux coloriées en bleu&#xa0;; et une tarte en huit parts égales, dont quatre coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/3 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>La somme 1/2 plus 1/3 est égale à combien&#xa0;? Sous chaque fraction, une tarte en deux parts égales, dont une coloriée en bleu&#xa0;; et une tarte en trois parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/3 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>La somme 1/3 plus 1/3 est égale à combien&#xa0;? Sous chaque fraction, une tarte en trois parts égales, dont une coloriée en bleu&#xa0;; et une tarte en trois parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The sum 1/4 plus 2/4 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in four equal pieces, two of them shaded orange.</source>
        <translation>La somme 1/4 plus 2/4 est égale à combien&#xa0;? Sous chaque fraction, une tarte en quatre parts égales, dont une coloriée en bleu&#xa0;; et une tarte en quatre parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>La somme 1/2 plus 1/4 est égale à combien&#xa0;? Sous chaque fraction, une tarte en deux parts égales, dont une coloriée en bleu&#xa0;; et une tarte en quatre parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The sum 2/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, two of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>La somme 2/10 plus 3/10 est égale à combien&#xa0;? Sous chaque fraction, une tarte en dix parts égales, dont deux coloriées en bleu&#xa0;; et une tarte en dix parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 1/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>La somme 1/6 plus 1/6 est égale à combien&#xa0;? Sous chaque fraction, une tarte en six parts égales, dont une coloriée en bleu&#xa0;; et une tarte en six parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The sum 1/7 plus 3/14 equals what? Under each fraction, a pie in seven equal pieces, one of them shaded blue; and a pie in fourteen equal pieces, three of them shaded orange.</source>
        <translation>La somme 1/7 plus 3/14 est égale à combien&#xa0;? Sous chaque fraction, une tarte en sept parts égales, dont une coloriée en bleu&#xa0;; et une tarte en quatorze parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 3/16 plus 7/16 equals what? Under each fraction, a pie in sixteen equal pieces, three of them shaded blue; and a pie in sixteen equal pieces, seven of them shaded orange.</source>
        <translation>La somme 3/16 plus 7/16 est égale à combien&#xa0;? Sous chaque fraction, une tarte en seize parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en seize parts égales, dont sept coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>La somme 3/8 plus 1/4 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en quatre parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 2/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>La somme 1/9 plus 2/9 est égale à combien&#xa0;? Sous chaque fraction, une tarte en neuf parts égales, dont une coloriée en bleu&#xa0;; et une tarte en neuf parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, one of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>La somme 1/10 plus 4/10 est égale à combien&#xa0;? Sous chaque fraction, une tarte en dix parts égales, dont une coloriée en bleu&#xa0;; et une tarte en dix parts égales, dont quatre coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 3/11 plus 5/11 equals what? Under each fraction, a pie in eleven equal pieces, three of them shaded blue; and a pie in eleven equal pieces, five of them shaded orange.</source>
        <translation>La somme 3/11 plus 5/11 est égale à combien&#xa0;? Sous chaque fraction, une tarte en onze parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en onze parts égales, dont cinq coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/4 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>La somme 1/3 plus 1/4 est égale à combien&#xa0;? Sous chaque fraction, une tarte en trois parts égales, dont une coloriée en bleu&#xa0;; et une tarte en quatre parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/3 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in three equal pieces, two of them shaded orange.</source>
        <translation>La somme 1/6 plus 2/3 est égale à combien&#xa0;? Sous chaque fraction, une tarte en six parts égales, dont une coloriée en bleu&#xa0;; et une tarte en trois parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 3/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, three of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>La somme 3/12 plus 7/12 est égale à combien&#xa0;? Sous chaque fraction, une tarte en douze parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en douze parts égales, dont sept coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>La somme 1/2 plus 1/5 est égale à combien&#xa0;? Sous chaque fraction, une tarte en deux parts égales, dont une coloriée en bleu&#xa0;; et une tarte en cinq parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>La somme 1/6 plus 2/6 est égale à combien&#xa0;? Sous chaque fraction, une tarte en six parts égales, dont une coloriée en bleu&#xa0;; et une tarte en six parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 5/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, five of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>La somme 5/12 plus 5/12 est égale à combien&#xa0;? Sous chaque fraction, une tarte en douze parts égales, dont cinq coloriées en bleu&#xa0;; et une tarte en douze parts égales, dont cinq coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 2/7 plus 3/7 equals what? Under each fraction, a pie in seven equal pieces, two of them shaded blue; and a pie in seven equal pieces, three of them shaded orange.</source>
        <translation>La somme 2/7 plus 3/7 est égale à combien&#xa0;? Sous chaque fraction, une tarte en sept parts égales, dont deux coloriées en bleu&#xa0;; et une tarte en sept parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>La somme 1/8 plus 3/8 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont une coloriée en bleu&#xa0;; et une tarte en huit parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>La somme 3/10 plus 3/10 est égale à combien&#xa0;? Sous chaque fraction, une tarte en dix parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en dix parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/12 equals what? Under each fraction, a pie in twelve equal pieces, outlined in bold as six parts, with two of the twelve pieces shaded blue; and a pie in twelve equal pieces, outlined in bold as six parts, with four of the twelve pieces shaded orange.</source>
        <translation>La somme 1/6 plus 4/12 est égale à combien&#xa0;? Sous chaque fraction, une tarte en douze parts égales, que des traits gras regroupent en six, avec deux des douze parts coloriées en bleu&#xa0;; et une tarte en douze parts égales, que des traits gras regroupent en six, avec quatre des douze parts coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>La somme 1/2 plus 3/8 est égale à combien&#xa0;? Sous chaque fraction, une tarte en deux parts égales, dont une coloriée en bleu&#xa0;; et une tarte en huit parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 5/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>La somme 3/10 plus 5/10 est égale à combien&#xa0;? Sous chaque fraction, une tarte en dix parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en dix parts égales, dont cinq coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, four of them shaded orange.</source>
        <translation>La somme 1/6 plus 4/6 est égale à combien&#xa0;? Sous chaque fraction, une tarte en six parts égales, dont une coloriée en bleu&#xa0;; et une tarte en six parts égales, dont quatre coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 3/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>La somme 1/6 plus 3/6 est égale à combien&#xa0;? Sous chaque fraction, une tarte en six parts égales, dont une coloriée en bleu&#xa0;; et une tarte en six parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 3/14 plus 4/14 equals what? Under each fraction, a pie in fourteen equal pieces, three of them shaded blue; and a pie in fourteen equal pieces, four of them shaded orange.</source>
        <translation>La somme 3/14 plus 4/14 est égale à combien&#xa0;? Sous chaque fraction, une tarte en quatorze parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en quatorze parts égales, dont quatre coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 1/2 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>La somme 1/8 plus 1/2 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont une coloriée en bleu&#xa0;; et une tarte en deux parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The sum 2/9 plus 4/9 equals what? Under each fraction, a pie in nine equal pieces, two of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>La somme 2/9 plus 4/9 est égale à combien&#xa0;? Sous chaque fraction, une tarte en neuf parts égales, dont deux coloriées en bleu&#xa0;; et une tarte en neuf parts égales, dont quatre coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>La somme 3/10 plus 4/10 est égale à combien&#xa0;? Sous chaque fraction, une tarte en dix parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en dix parts égales, dont quatre coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, one of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>La somme 1/12 plus 5/12 est égale à combien&#xa0;? Sous chaque fraction, une tarte en douze parts égales, dont une coloriée en bleu&#xa0;; et une tarte en douze parts égales, dont cinq coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 5/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, five of them shaded orange.</source>
        <translation>La somme 1/8 plus 5/8 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont une coloriée en bleu&#xa0;; et une tarte en huit parts égales, dont cinq coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 5/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>La somme 1/9 plus 5/9 est égale à combien&#xa0;? Sous chaque fraction, une tarte en neuf parts égales, dont une coloriée en bleu&#xa0;; et une tarte en neuf parts égales, dont cinq coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 4/10 plus 2/10 equals what? Under each fraction, a pie in ten equal pieces, four of them shaded blue; and a pie in ten equal pieces, two of them shaded orange.</source>
        <translation>La somme 4/10 plus 2/10 est égale à combien&#xa0;? Sous chaque fraction, une tarte en dix parts égales, dont quatre coloriées en bleu&#xa0;; et une tarte en dix parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 5/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>La somme 5/8 plus 1/4 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont cinq coloriées en bleu&#xa0;; et une tarte en quatre parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>La somme 3/8 plus 3/8 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en huit parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The sum 2/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, two of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>La somme 2/12 plus 7/12 est égale à combien&#xa0;? Sous chaque fraction, une tarte en douze parts égales, dont deux coloriées en bleu&#xa0;; et une tarte en douze parts égales, dont sept coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/2 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>La différence 3/4 moins 1/2 est égale à combien&#xa0;? Sous chaque fraction, une tarte en quatre parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en deux parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 5/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>La différence 5/8 moins 1/4 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont cinq coloriées en bleu&#xa0;; et une tarte en quatre parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>La différence 1/4 moins 1/8 est égale à combien&#xa0;? Sous chaque fraction, une tarte en quatre parts égales, dont une coloriée en bleu&#xa0;; et une tarte en huit parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/16 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in sixteen equal pieces, one of them shaded orange.</source>
        <translation>La différence 1/4 moins 1/16 est égale à combien&#xa0;? Sous chaque fraction, une tarte en quatre parts égales, dont une coloriée en bleu&#xa0;; et une tarte en seize parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>La différence 3/5 moins 2/5 est égale à combien&#xa0;? Sous chaque fraction, une tarte en cinq parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en cinq parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 7/10 minus 5/10 equals what? Under each fraction, a pie in ten equal pieces, seven of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>La différence 7/10 moins 5/10 est égale à combien&#xa0;? Sous chaque fraction, une tarte en dix parts égales, dont sept coloriées en bleu&#xa0;; et une tarte en dix parts égales, dont cinq coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 8/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eight of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>La différence 8/12 moins 5/12 est égale à combien&#xa0;? Sous chaque fraction, une tarte en douze parts égales, dont huit coloriées en bleu&#xa0;; et une tarte en douze parts égales, dont cinq coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>La différence 1/2 moins 3/8 est égale à combien&#xa0;? Sous chaque fraction, une tarte en deux parts égales, dont une coloriée en bleu&#xa0;; et une tarte en huit parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>La différence 1/2 moins 1/4 est égale à combien&#xa0;? Sous chaque fraction, une tarte en deux parts égales, dont une coloriée en bleu&#xa0;; et une tarte en quatre parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>La différence 7/8 moins 1/4 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont sept coloriées en bleu&#xa0;; et une tarte en quatre parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/6 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>La différence 3/4 moins 1/6 est égale à combien&#xa0;? Sous chaque fraction, une tarte en quatre parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en six parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 4/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, four of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>La différence 4/5 moins 2/5 est égale à combien&#xa0;? Sous chaque fraction, une tarte en cinq parts égales, dont quatre coloriées en bleu&#xa0;; et une tarte en cinq parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 3/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>La différence 5/6 moins 3/6 est égale à combien&#xa0;? Sous chaque fraction, une tarte en six parts égales, dont cinq coloriées en bleu&#xa0;; et une tarte en six parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 6/7 minus 4/7 equals what? Under each fraction, a pie in seven equal pieces, six of them shaded blue; and a pie in seven equal pieces, four of them shaded orange.</source>
        <translation>La différence 6/7 moins 4/7 est égale à combien&#xa0;? Sous chaque fraction, une tarte en sept parts égales, dont six coloriées en bleu&#xa0;; et une tarte en sept parts égales, dont quatre coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 1/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>La différence 3/5 moins 1/5 est égale à combien&#xa0;? Sous chaque fraction, une tarte en cinq parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en cinq parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 7/9 minus 4/9 equals what? Under each fraction, a pie in nine equal pieces, seven of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>La différence 7/9 moins 4/9 est égale à combien&#xa0;? Sous chaque fraction, une tarte en neuf parts égales, dont sept coloriées en bleu&#xa0;; et une tarte en neuf parts égales, dont quatre coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 2/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>La différence 5/6 moins 2/6 est égale à combien&#xa0;? Sous chaque fraction, une tarte en six parts égales, dont cinq coloriées en bleu&#xa0;; et une tarte en six parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 1/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>La différence 5/6 moins 1/6 est égale à combien&#xa0;? Sous chaque fraction, une tarte en six parts égales, dont cinq coloriées en bleu&#xa0;; et une tarte en six parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 2/3 minus 2/9 equals what? Under each fraction, a pie in three equal pieces, two of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>La différence 2/3 moins 2/9 est égale à combien&#xa0;? Sous chaque fraction, une tarte en trois parts égales, dont deux coloriées en bleu&#xa0;; et une tarte en neuf parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>La différence 1/2 moins 1/5 est égale à combien&#xa0;? Sous chaque fraction, une tarte en deux parts égales, dont une coloriée en bleu&#xa0;; et une tarte en cinq parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 3/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>La différence 7/8 moins 3/8 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont sept coloriées en bleu&#xa0;; et une tarte en huit parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 5/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>La différence 8/9 moins 5/9 est égale à combien&#xa0;? Sous chaque fraction, une tarte en neuf parts égales, dont huit coloriées en bleu&#xa0;; et une tarte en neuf parts égales, dont cinq coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 9/10 minus 4/10 equals what? Under each fraction, a pie in ten equal pieces, nine of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>La différence 9/10 moins 4/10 est égale à combien&#xa0;? Sous chaque fraction, une tarte en dix parts égales, dont neuf coloriées en bleu&#xa0;; et une tarte en dix parts égales, dont quatre coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>La différence 3/4 moins 1/8 est égale à combien&#xa0;? Sous chaque fraction, une tarte en quatre parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en huit parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>La différence 7/8 moins 2/8 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont sept coloriées en bleu&#xa0;; et une tarte en huit parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 3/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>La différence 3/8 moins 2/8 est égale à combien&#xa0;? Sous chaque fraction, une tarte en huit parts égales, dont trois coloriées en bleu&#xa0;; et une tarte en huit parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 9/11 minus 4/11 equals what? Under each fraction, a pie in eleven equal pieces, nine of them shaded blue; and a pie in eleven equal pieces, four of them shaded orange.</source>
        <translation>La différence 9/11 moins 4/11 est égale à combien&#xa0;? Sous chaque fraction, une tarte en onze parts égales, dont neuf coloriées en bleu&#xa0;; et une tarte en onze parts égales, dont quatre coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>La différence 8/9 moins 2/9 est égale à combien&#xa0;? Sous chaque fraction, une tarte en neuf parts égales, dont huit coloriées en bleu&#xa0;; et une tarte en neuf parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 5/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, five of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>La différence 5/9 moins 2/9 est égale à combien&#xa0;? Sous chaque fraction, une tarte en neuf parts égales, dont cinq coloriées en bleu&#xa0;; et une tarte en neuf parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 8/10 minus 3/10 equals what? Under each fraction, a pie in ten equal pieces, eight of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>La différence 8/10 moins 3/10 est égale à combien&#xa0;? Sous chaque fraction, une tarte en dix parts égales, dont huit coloriées en bleu&#xa0;; et une tarte en dix parts égales, dont trois coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 6/10 minus 1/10 equals what? Under each fraction, a pie in ten equal pieces, six of them shaded blue; and a pie in ten equal pieces, one of them shaded orange.</source>
        <translation>La différence 6/10 moins 1/10 est égale à combien&#xa0;? Sous chaque fraction, une tarte en dix parts égales, dont six coloriées en bleu&#xa0;; et une tarte en dix parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>La différence 11/12 moins 5/12 est égale à combien&#xa0;? Sous chaque fraction, une tarte en douze parts égales, dont onze coloriées en bleu&#xa0;; et une tarte en douze parts égales, dont cinq coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 10/12 minus 1/12 equals what? Under each fraction, a pie in twelve equal pieces, ten of them shaded blue; and a pie in twelve equal pieces, one of them shaded orange.</source>
        <translation>La différence 10/12 moins 1/12 est égale à combien&#xa0;? Sous chaque fraction, une tarte en douze parts égales, dont dix coloriées en bleu&#xa0;; et une tarte en douze parts égales, dont une coloriée en orange.</translation>
    </message>
    <message>
        <source>The difference 12/15 minus 7/15 equals what? Under each fraction, a pie in fifteen equal pieces, twelve of them shaded blue; and a pie in fifteen equal pieces, seven of them shaded orange.</source>
        <translation>La différence 12/15 moins 7/15 est égale à combien&#xa0;? Sous chaque fraction, une tarte en quinze parts égales, dont douze coloriées en bleu&#xa0;; et une tarte en quinze parts égales, dont sept coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 2/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, two of them shaded orange.</source>
        <translation>La différence 11/12 moins 2/12 est égale à combien&#xa0;? Sous chaque fraction, une tarte en douze parts égales, dont onze coloriées en bleu&#xa0;; et une tarte en douze parts égales, dont deux coloriées en orange.</translation>
    </message>
    <message>
        <source>The difference 14/15 minus 4/15 equals what? Under each fraction, a pie in fifteen equal pieces, fourteen of them shaded blue; and a pie in fifteen equal pieces, four of them shaded orange.</source>
        <translation>La différence 14/15 moins 4/15 est égale à combien&#xa0;? Sous chaque fraction, une tarte en quinze parts égales, dont quatorze coloriées en bleu&#xa0;; et une tarte en quinze parts égales, dont quatre coloriées en orange.</translation>
    </message>
</context>
<context>
    <name>IllustrationLoader</name>
    <message>
        <source>Program has been renamed.  Error. [%1]</source>
        <translation>Le programme a été renommé.  Erreur. [%1]</translation>
    </message>
    <message>
        <source>Program resources damaged. [%1]</source>
        <translation>Ressources du programme abîmées. [%1]</translation>
    </message>
    <message>
        <source>ProgramResources file missing or damaged.  [%1]</source>
        <translation>Fichier ProgramResources manquant ou abîmé.  [%1]</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Reconnaissance simple</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Soustractions</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Simplifier des fractions</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Estimer des fractions</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Mode inconnu</translation>
    </message>
</context>
<context>
    <name>ResultsText</name>
    <message>
        <source>Skill Level %1: %2</source>
        <translation>Niveau %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>You scored %1 correct out of %2 questions.</source>
        <translation>Bonnes réponses&#xa0;: %1 sur %2.</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 est abîmé&#xa0;: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation>sa première ligne ne se termine pas dans ses premiers %1 Mio</translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation>sa deuxième ligne ne se termine pas dans %1 Kio</translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation>sa deuxième ligne contient un octet NUL</translation>
    </message>
</context>
<context>
    <name>tallimo::App</name>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Quitter Vumo Tallimo</translation>
    </message>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.</source>
        <translation>Cette version du programme nécessite Mac OS X 10.7 ou plus récent.</translation>
    </message>
</context>
<context>
    <name>tallimo::DrillWindow</name>
    <message>
        <source>Question goes here.</source>
        <translation>La question s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>Score: -</source>
        <translation>Score&#xa0;: -</translation>
    </message>
    <message>
        <source>Questions Remaining: -</source>
        <translation>Questions restantes&#xa0;: -</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Illustration</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>The correct answer was -/-.</source>
        <translation>La bonne réponse était -/-.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>The correct answer was %1.</source>
        <translation>La bonne réponse était %1.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Questions restantes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::Menu</name>
    <message>
        <source>End This Round</source>
        <translation>Arrêter la série</translation>
    </message>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Quitter Vumo Tallimo</translation>
    </message>
    <message>
        <source>Vumo Tallimo Help</source>
        <translation>Aide de Vumo Tallimo</translation>
    </message>
    <message>
        <source>About Vumo Tallimo</source>
        <translation>À propos de Vumo Tallimo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>tallimo::wAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Please send questions or comments to</source>
        <translation>Pour toute question ou remarque, écrire à</translation>
    </message>
    <message>
        <source>Find info and any available updates on the web at</source>
        <translation>Informations et mises à jour éventuelles sur le web&#xa0;:</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo. Free software under the GNU GPL.</source>
        <translation>Copyright © 2026 Vumo. Logiciel libre sous licence GNU GPL.</translation>
    </message>
    <message>
        <source>Vumo Marklo compatibility is active.</source>
        <translation>La compatibilité Vumo Marklo est active.</translation>
    </message>
    <message>
        <source>Collect score results automatically with Vumo Marklo.</source>
        <translation>Collecte automatique des scores avec Vumo Marklo.</translation>
    </message>
</context>
<context>
    <name>tallimo::wAlertPractMode</name>
    <message>
        <source>Select a practice mode.</source>
        <translation>Choisis un mode.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>tallimo::wChooseLevel</name>
    <message>
        <source>Vumo Tallimo: choose a practice mode</source>
        <translation>Vumo Tallimo&#xa0;: choisis un mode d&apos;entraînement</translation>
    </message>
    <message>
        <source>Version -.-</source>
        <translation>Version -.-</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>tallimo::wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Configuration requise</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>Quoi de neuf&#xa0;?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Utilisation et diffusion</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Autres programmes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>tallimo::wResults</name>
    <message>
        <source>More Practice</source>
        <translation>Nouvelle série</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ton nom</translation>
    </message>
</context>
</TS>
