<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Practise fractions in rounds of ten pictured problems</source>
        <translation>Practica fracciones en rondas de diez problemas con dibujos</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a drill program for fractions, made for pupils in a classroom. A pupil picks one of five practice modes and answers a round of ten multiple-choice problems. Each problem shows a picture, asks a question and offers four fractions. A right answer scores; after a wrong one the program shows the correct answer before the next problem. The results window shows the score at the end of the round.</source>
        <translation>Vumo Tallimo es un programa de ejercicios de fracciones, pensado para alumnos en el aula. El alumno elige uno de los cinco modos de práctica y responde una ronda de diez problemas de opción múltiple. Cada problema muestra un dibujo, hace una pregunta y ofrece cuatro fracciones. Cada respuesta correcta suma un punto; tras una incorrecta, el programa muestra la respuesta correcta antes del problema siguiente. Al final de la ronda, la ventana de resultados muestra los puntos obtenidos.</translation>
    </message>
    <message>
        <source>The five practice modes:</source>
        <translation>Los cinco modos de práctica:</translation>
    </message>
    <message>
        <source>In a classroom, the teacher can collect every pupil&apos;s results on the teacher&apos;s own computer over the local network. Results are sent only when the school has installed a classroom key file, and only to the teacher&apos;s collector on the same network.</source>
        <translation>En el aula, el docente puede recoger los resultados de cada alumno en su propia computadora a través de la red local. Los resultados solo se envían si la escuela ha instalado un archivo de clave del aula, y solo al recolector del docente en la misma red.</translation>
    </message>
    <message>
        <source>Installable package with a desktop menu entry, an icon and manual pages.</source>
        <translation>Paquete instalable con entrada en el menú del escritorio, un icono y páginas de manual.</translation>
    </message>
    <message>
        <source>Simple Recognition: reading a fraction off a pie cut into coloured pieces</source>
        <translation>Reconocimiento simple: leer una fracción en un pastel dividido en porciones de colores</translation>
    </message>
    <message>
        <source>Estimate Fractional Values: estimating what part of a whole a picture shows</source>
        <translation>Estimar fracciones: estimar qué parte de un entero muestra un dibujo</translation>
    </message>
    <message>
        <source>Reduce Fractions: writing a fraction in lowest terms</source>
        <translation>Simplificar fracciones: escribir una fracción como fracción irreducible</translation>
    </message>
    <message>
        <source>Addition Practice: adding fractions shown in a picture</source>
        <translation>Práctica de sumas: sumar fracciones que muestra un dibujo</translation>
    </message>
    <message>
        <source>Subtraction Practice: subtracting fractions shown in a picture</source>
        <translation>Práctica de restas: restar fracciones que muestra un dibujo</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>fracciones</translation>
    </message>
    <message>
        <source>maths</source>
        <translation>matemáticas</translation>
    </message>
    <message>
        <source>school</source>
        <translation>escuela</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Select the best answer.</source>
        <translation>Elige la mejor respuesta.</translation>
    </message>
    <message>
        <source> Answer should be in reduced form.</source>
        <translation> Da la respuesta como fracción irreducible.</translation>
    </message>
    <message>
        <source> Reduce answer to the lowest possible equivalent fraction.</source>
        <translation> Simplifica la respuesta hasta obtener la fracción irreducible.</translation>
    </message>
    <message>
        <source>What part of the illustration is red?</source>
        <translation>¿Qué parte de la ilustración es roja?</translation>
    </message>
    <message>
        <source>What part of the illustration is yellow?</source>
        <translation>¿Qué parte de la ilustración es amarilla?</translation>
    </message>
    <message>
        <source>What part of the illustration is green?</source>
        <translation>¿Qué parte de la ilustración es verde?</translation>
    </message>
    <message>
        <source>What part of the illustration is purple?</source>
        <translation>¿Qué parte de la ilustración es morada?</translation>
    </message>
    <message>
        <source>What part of the illustration is blue?</source>
        <translation>¿Qué parte de la ilustración es azul?</translation>
    </message>
    <message>
        <source>What is the size of the blue box as related to the yellow box?</source>
        <translation>¿Qué fracción de la caja amarilla mide la caja azul?</translation>
    </message>
    <message>
        <source>What part of the illustration is gray?</source>
        <translation>¿Qué parte de la ilustración es gris?</translation>
    </message>
    <message>
        <source>How much of the circle has been removed?</source>
        <translation>¿Qué parte del círculo se ha quitado?</translation>
    </message>
    <message>
        <source>How much of the circle remains?</source>
        <translation>¿Qué parte del círculo queda?</translation>
    </message>
    <message>
        <source>Estimate the charge remaining in the battery.</source>
        <translation>Estima la carga que le queda a la batería.</translation>
    </message>
    <message>
        <source>Estimate the amount of battery power already used.</source>
        <translation>Estima cuánta carga de la batería ya se ha gastado.</translation>
    </message>
    <message>
        <source>What part of the illustration is pink?</source>
        <translation>¿Qué parte de la ilustración es rosa?</translation>
    </message>
    <message>
        <source>What portion of the sphere is missing?</source>
        <translation>¿Qué parte de la esfera falta?</translation>
    </message>
    <message>
        <source>What portion of the sphere remains?</source>
        <translation>¿Qué parte de la esfera queda?</translation>
    </message>
    <message>
        <source>What fraction of the pie is brown?</source>
        <translation>¿Qué fracción del pastel es marrón?</translation>
    </message>
    <message>
        <source>What fraction of the pie is green?</source>
        <translation>¿Qué fracción del pastel es verde?</translation>
    </message>
    <message>
        <source>What fraction of the pie is yellow?</source>
        <translation>¿Qué fracción del pastel es amarilla?</translation>
    </message>
    <message>
        <source>What fraction of the pie is red?</source>
        <translation>¿Qué fracción del pastel es roja?</translation>
    </message>
    <message>
        <source>What fraction of the pie is light blue?</source>
        <translation>¿Qué fracción del pastel es azul claro?</translation>
    </message>
    <message>
        <source>What fraction of the pie is white?</source>
        <translation>¿Qué fracción del pastel es blanca?</translation>
    </message>
    <message>
        <source>What fraction of the pie is blue?</source>
        <translation>¿Qué fracción del pastel es azul?</translation>
    </message>
    <message>
        <source>What fraction of the pie is orange?</source>
        <translation>¿Qué fracción del pastel es anaranjada?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is green?</source>
        <translation>¿Qué fracción del gráfico circular es verde?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is red?</source>
        <translation>¿Qué fracción del gráfico circular es roja?</translation>
    </message>
    <message>
        <source>Reduce the fraction to the lowest possible equivalent.</source>
        <translation>Simplifica la fracción hasta que sea irreducible.</translation>
    </message>
    <message>
        <source>What fraction of the pie does each blue piece constitute?</source>
        <translation>¿Qué fracción del pastel es cada porción azul?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each light blue piece constitute?</source>
        <translation>¿Qué fracción del pastel es cada porción azul claro?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each brown piece constitute?</source>
        <translation>¿Qué fracción del pastel es cada porción marrón?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each white piece constitute?</source>
        <translation>¿Qué fracción del pastel es cada porción blanca?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each orange piece constitute?</source>
        <translation>¿Qué fracción del pastel es cada porción anaranjada?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each red piece constitute?</source>
        <translation>¿Qué fracción del pastel es cada porción roja?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each green piece constitute?</source>
        <translation>¿Qué fracción del pastel es cada porción verde?</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>anaranjado</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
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
        <translation>un informe de puntos</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>demasiado corto para una cabecera de mensaje</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>más grande de lo que puede ser un informe de puntos</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>su campo de longitud no coincide con su tamaño</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>no es un informe de puntos (número de comando incorrecto)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>su texto no es UTF-8 válido</translation>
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
        <translation>Borde</translation>
    </message>
    <message>
        <source>Pie chart</source>
        <translation>Gráfico circular</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fraction Drill</source>
        <translation>Ejercicios de fracciones</translation>
    </message>
    <message>
        <source>Practise fractions: recognise, estimate, reduce, add and subtract</source>
        <translation>Practica fracciones: reconocer, estimar, simplificar, sumar y restar</translation>
    </message>
    <message>
        <source>fractions;maths;math;arithmetic;school;drill;practice;</source>
        <translation>fracciones;matemáticas;aritmética;escuela;ejercicios;práctica;fractions;maths;math;arithmetic;school;drill;practice;</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Addition Practice</source>
        <translation>Práctica de sumas</translation>
    </message>
    <message>
        <source>Estimation Practice</source>
        <translation>Práctica de estimación</translation>
    </message>
    <message>
        <source>Recognition Practice</source>
        <translation>Práctica de reconocimiento</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Simplificar fracciones</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Práctica de restas</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Welcome to Vumo Tallimo 2.2</source>
        <translation>Te damos la bienvenida a Vumo Tallimo 2.2</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a practice program for fractions. It shows you a picture and a question, and you choose the right fraction from four answers. It is made for pupils who are learning what fractions mean and how to work with them, in class or at home.</source>
        <translation>Vumo Tallimo es un programa para practicar fracciones. Te muestra un dibujo y una pregunta, y tú eliges la fracción correcta entre cuatro respuestas. Está pensado para alumnos que están aprendiendo qué son las fracciones y cómo trabajar con ellas, en clase o en casa.</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>Cómo es una ronda</translation>
    </message>
    <message>
        <source>1. Choose a practice mode in the first window, for example &quot;Simple Recognition&quot;, and click Begin.
2. Look at the picture and read the question.
3. Click the answer you think is right, then press Enter (or Return).
4. A right answer scores a point, and the next problem follows at once.
5. After a wrong answer the program shows you the correct answer. Look at it, then click OK or press Enter to go on.
6. A round has ten problems. At the end you see your score out of ten. Click &quot;More Practice&quot; for another round, or &quot;Quit&quot; to stop.</source>
        <translation>1. Elige un modo de práctica en la primera ventana, por ejemplo «Reconocimiento simple», y haz clic en Empezar.
2. Mira el dibujo y lee la pregunta.
3. Haz clic en la respuesta que creas correcta y luego pulsa la tecla Enter (o Intro).
4. Cada respuesta correcta suma un punto, y enseguida llega el problema siguiente.
5. Después de una respuesta incorrecta, el programa te muestra la respuesta correcta. Mírala y luego haz clic en Aceptar o pulsa Enter para seguir.
6. Una ronda tiene diez problemas. Al final ves cuántos puntos obtuviste de diez. Haz clic en «Practicar más» para jugar otra ronda, o en «Salir» para terminar.</translation>
    </message>
    <message>
        <source>Every round picks ten problems at random, and no problem comes twice in the same round, so each round is a little different.</source>
        <translation>Cada ronda elige diez problemas al azar, y ningún problema sale dos veces en la misma ronda, así que cada ronda es un poco diferente.</translation>
    </message>
    <message>
        <source>Want to stop a round early? Choose &quot;End This Round&quot; from the File menu. You go back to the first window, and the round is not scored.</source>
        <translation>¿Quieres dejar una ronda antes de tiempo? Elige «Terminar esta ronda» en el menú Archivo. Vuelves a la primera ventana, y la ronda no cuenta.</translation>
    </message>
    <message>
        <source>Use the topics on the left to read more. You can open this help at any time with &quot;Vumo Tallimo Help&quot; in the Help menu, also in the middle of a round; your round waits for you.</source>
        <translation>Usa los temas de la izquierda para leer más. Puedes abrir esta ayuda cuando quieras con «Ayuda de Vumo Tallimo» en el menú Ayuda, también en medio de una ronda; tu ronda te espera.</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>Vumo Tallimo has five practice modes. Each one has its own collection of problems (between 42 and 60), and every problem has a picture to help you think.</source>
        <translation>Vumo Tallimo tiene cinco modos de práctica. Cada uno tiene su propia colección de problemas (entre 42 y 60), y cada problema tiene un dibujo que te ayuda a pensar.</translation>
    </message>
    <message>
        <source>• Simple Recognition
What fraction of the pie is red? Each picture shows a pie cut into equal pieces, and you name the fraction of it that has one colour, such as 3/4 or 2/5. This is the place to start.</source>
        <translation>• Reconocimiento simple
¿Qué fracción del pastel es roja? Cada dibujo muestra un pastel dividido en porciones iguales, y tú dices qué fracción del pastel es de un color, por ejemplo 3/4 o 2/5. Es el mejor modo para empezar.</translation>
    </message>
    <message>
        <source>• Addition Practice
The picture shows two fractions being added, and you choose their sum. Some problems have the same denominator; others need a common denominator first.</source>
        <translation>• Práctica de sumas
El dibujo muestra dos fracciones que se suman, y tú eliges su suma. Algunos problemas tienen el mismo denominador; en otros primero hace falta un denominador común.</translation>
    </message>
    <message>
        <source>• Subtraction Practice
The picture shows one fraction taken away from another, and you choose what is left.</source>
        <translation>• Práctica de restas
El dibujo muestra una fracción que se resta de otra, y tú eliges lo que queda (la diferencia).</translation>
    </message>
    <message>
        <source>• Reduce Fractions
A fraction in its lowest terms uses the smallest numbers possible: 4/8 is the same amount as 1/2. Some problems show a pie and ask for its fraction in lowest terms; others give you a fraction to reduce.</source>
        <translation>• Simplificar fracciones
Una fracción irreducible usa los números más pequeños posibles: 4/8 es la misma cantidad que 1/2. Algunos problemas muestran un pastel y piden la fracción de un color, como fracción irreducible; otros te dan una fracción para simplificar.</translation>
    </message>
    <message>
        <source>• Estimate Fractional Values
How much of the circle remains? How much charge is left in the battery? Here the parts are not marked off, so you estimate and choose the fraction that comes closest.</source>
        <translation>• Estimar fracciones
¿Qué parte del círculo queda? ¿Cuánta carga le queda a la batería? Aquí las partes no están marcadas, así que estimas y eliges la fracción que más se acerca.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Los puntos</translation>
    </message>
    <message>
        <source>A round has ten problems. Each right answer scores one point. When you answer wrongly, the program shows the correct answer before you go on, so every mistake is a chance to learn. The score is shown during the round and again at the end.</source>
        <translation>Una ronda tiene diez problemas. Cada respuesta correcta suma un punto. Cuando te equivocas, el programa te muestra la respuesta correcta antes de seguir, así que cada error es una oportunidad para aprender. Los puntos se muestran durante la ronda y otra vez al final.</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Para docentes</translation>
    </message>
    <message>
        <source>The program keeps no settings and writes no files on the computer. If you would like to collect your pupils&apos; results, see &quot;Frequently Asked Questions&quot; and &quot;Other Titles&quot;.</source>
        <translation>El programa no guarda ninguna configuración ni escribe archivos en la computadora. Si desea recoger los resultados de sus alumnos, consulte «Preguntas frecuentes» y «Otros títulos».</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Requisitos del sistema</translation>
    </message>
    <message>
        <source>Vumo Tallimo 2.2 is built with Qt 6 and runs on Linux, macOS and Windows.</source>
        <translation>Vumo Tallimo 2.2 está hecho con Qt 6 y funciona en Linux, macOS y Windows.</translation>
    </message>
    <message>
        <source>• Linux: a current 64-bit distribution with Qt 6.4 or newer, for example Debian 12 or Ubuntu 22.04 or later.
• macOS: a version supported by Qt 6 (macOS 11 Big Sur or later is recommended).
• Windows: Windows 10 or Windows 11, 64-bit.</source>
        <translation>• Linux: una distribución actual de 64 bits con Qt 6.4 o posterior, por ejemplo Debian 12 o Ubuntu 22.04 o posterior.
• macOS: una versión compatible con Qt 6 (se recomienda macOS 11 Big Sur o posterior).
• Windows: Windows 10 o Windows 11, de 64 bits.</translation>
    </message>
    <message>
        <source>You also need:</source>
        <translation>También necesitas:</translation>
    </message>
    <message>
        <source>• A screen of at least 800 × 600 pixels.
• A mouse or touchpad, and a keyboard.
• A few megabytes of disk space for the program with its pictures and sounds, and room for Qt 6 where it is not installed already.</source>
        <translation>• Una pantalla de al menos 800 × 600 píxeles.
• Un ratón (mouse) o un panel táctil, y un teclado.
• Unos pocos megabytes de espacio en disco para el programa con sus dibujos y sonidos, y espacio para Qt 6 si aún no está instalado.</translation>
    </message>
    <message>
        <source>Sound is optional. With speakers or headphones you hear a short sound for each step and for right and wrong answers. On a computer without a sound device the program works just the same, silently.</source>
        <translation>El sonido es opcional. Con altavoces o auriculares oyes un sonido corto en cada paso y con las respuestas correctas e incorrectas. En una computadora sin dispositivo de sonido, el programa funciona igual, en silencio.</translation>
    </message>
    <message>
        <source>A network is optional too. It is only used when a teacher collects results with Vumo Marklo (see &quot;Other Titles&quot;). The program never connects to the internet by itself.</source>
        <translation>La red también es opcional. Solo se usa cuando un docente recoge los resultados con Vumo Marklo (ver «Otros títulos»). El programa nunca se conecta a internet por su cuenta.</translation>
    </message>
    <message>
        <source>Keep the program together with its files: the pictures, sounds and help pages live in the &quot;Resources&quot; folder inside the program&apos;s bundle, and the program looks for them there.</source>
        <translation>Mantén el programa junto con sus archivos: los dibujos, los sonidos y las páginas de ayuda están en la carpeta «Resources» dentro de la carpeta del programa, y el programa los busca allí.</translation>
    </message>
    <message>
        <source>What&apos;s new in Vumo Tallimo 2.2?</source>
        <translation>¿Qué hay de nuevo en Vumo Tallimo 2.2?</translation>
    </message>
    <message>
        <source>• Runs on Linux, macOS and Windows. Version 2.2 is built with Qt 6 and looks at home on each system, using the system&apos;s own font.
• New pictures and sounds. Every illustration, title picture and sound has been made afresh, and all of them may be shared freely (see &quot;Use and Distribution&quot;).
• Works without sound. On a computer without speakers or a sound device the program simply runs silently.
• Score collection with Vumo Marklo. In a classroom where the teacher runs the collector, the results window asks for the pupil&apos;s name and sends the result to the teacher&apos;s computer when it closes. The About window tells you whether collection is switched on.
• New help pages, written for pupils and teachers.</source>
        <translation>• Funciona en Linux, macOS y Windows. La versión 2.2 está hecha con Qt 6 y se ve natural en cada sistema, con la fuente propia del sistema.
• Dibujos y sonidos nuevos. Todas las ilustraciones, imágenes de título y sonidos se han hecho de nuevo, y todos se pueden compartir libremente (ver «Uso y distribución»).
• Funciona sin sonido. En una computadora sin altavoces ni dispositivo de sonido, el programa simplemente funciona en silencio.
• Recogida de puntos con Vumo Marklo. En un aula donde el docente usa el recolector, la ventana de resultados pide el nombre del alumno y envía el resultado a la computadora del docente al cerrarse. La ventana «Acerca de Vumo Tallimo» indica si la recogida está activada.
• Páginas de ayuda nuevas, escritas para alumnos y docentes.</translation>
    </message>
    <message>
        <source>The five practice modes keep their 254 problems, so pupils who know an earlier version will find everything where it was.</source>
        <translation>Los cinco modos de práctica conservan sus 254 problemas, así que quienes conozcan una versión anterior encontrarán todo donde estaba.</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>I hear no sound. What can I do?
Check that the computer&apos;s volume is up and not muted, and that speakers or headphones are connected. If the computer has no working sound device, Vumo Tallimo runs silently; nothing is wrong with the program. On Linux, make sure the sound system (PulseAudio or PipeWire) is running. Sound is never needed to practise.</source>
        <translation>No oigo ningún sonido. ¿Qué puedo hacer?
Comprueba que el volumen de la computadora esté subido y no silenciado, y que los altavoces o auriculares estén conectados. Si la computadora no tiene un dispositivo de sonido que funcione, Vumo Tallimo funciona en silencio; el programa no tiene ningún fallo. En Linux, comprueba que el sistema de sonido (PulseAudio o PipeWire) esté en marcha. Para practicar nunca hace falta sonido.</translation>
    </message>
    <message>
        <source>Pictures are missing, or a message with a number like [500] appears.
The pictures are kept in the &quot;Resources&quot; folder inside the program&apos;s bundle (&quot;Vumo Tallimo.app&quot;). If the program file was moved out of its bundle, or files were removed from that folder, the title pictures stay blank, and a missing or damaged picture file stops the program with a message that ends in a number in brackets. Install the program again, and keep the whole &quot;Vumo Tallimo.app&quot; folder together. If the message comes back, write to us and tell us the number (see &quot;Support&quot;).</source>
        <translation>Faltan dibujos, o aparece un mensaje con un número como [500].
Los dibujos se guardan en la carpeta «Resources» dentro de la carpeta del programa («Vumo Tallimo.app»). Si el archivo del programa se sacó de su carpeta, o se borraron archivos de esa carpeta, las imágenes de título quedan en blanco, y un archivo de imagen que falta o está dañado detiene el programa con un mensaje que termina en un número entre corchetes. Vuelve a instalar el programa y mantén junta toda la carpeta «Vumo Tallimo.app». Si el mensaje vuelve a aparecer, escríbenos y dinos el número (ver «Asistencia»).</translation>
    </message>
    <message>
        <source>How do I end a round early?
Choose &quot;End This Round&quot; from the File menu. You go back to the choice of practice modes; the round is not scored.</source>
        <translation>¿Cómo termino una ronda antes de tiempo?
Elige «Terminar esta ronda» en el menú Archivo. Vuelves a la elección de modos de práctica; la ronda no cuenta.</translation>
    </message>
    <message>
        <source>Can I choose how many problems a round has?
No. Every round has ten problems, chosen at random from the mode&apos;s collection, and none is repeated within a round.</source>
        <translation>¿Puedo elegir cuántos problemas tiene una ronda?
No. Cada ronda tiene diez problemas, elegidos al azar de la colección del modo, y ninguno se repite dentro de una ronda.</translation>
    </message>
    <message>
        <source>Does the program save my scores?
No. Vumo Tallimo writes no files. Your score is shown at the end of each round. A teacher can collect results with Vumo Marklo (see the next question).</source>
        <translation>¿El programa guarda mis puntos?
No. Vumo Tallimo no escribe ningún archivo. Tus puntos se muestran al final de cada ronda. Un docente puede recoger los resultados con Vumo Marklo (ver la pregunta siguiente).</translation>
    </message>
    <message>
        <source>How does a teacher collect the pupils&apos; results?
Results can be sent over the classroom network to the teacher&apos;s computer:
1. On the teacher&apos;s computer, run the collector program &quot;tallimo-collector&quot; and let it make a key file: tallimo-collector --new-key-file MarkloKeyFile
2. Copy that file, named exactly &quot;MarkloKeyFile&quot;, into the folder that holds &quot;Vumo Tallimo.app&quot; on each pupil&apos;s computer, right next to the program&apos;s bundle.
3. Keep the collector running on the teacher&apos;s computer while the class practises: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
When the key file is in place, the About window says &quot;Vumo Marklo compatibility is active.&quot; At the end of each round the pupils type their name on the results window, and the result arrives at the collector when they click &quot;More Practice&quot; or &quot;Quit&quot;. All computers must be on the same local network. Run &quot;tallimo-collector --help&quot; for more.</source>
        <translation>¿Cómo recoge un docente los resultados de los alumnos?
Los resultados se pueden enviar por la red del aula a la computadora del docente:
1. En la computadora del docente, ejecute el programa recolector «tallimo-collector» y deje que cree un archivo de clave: tallimo-collector --new-key-file MarkloKeyFile
2. Copie ese archivo, con el nombre exacto «MarkloKeyFile», en la carpeta que contiene «Vumo Tallimo.app» en la computadora de cada alumno, justo al lado de la carpeta del programa.
3. Mantenga el recolector en marcha en la computadora del docente mientras la clase practica: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
Cuando el archivo de clave está en su sitio, la ventana «Acerca de Vumo Tallimo» dice «La compatibilidad con Vumo Marklo está activa.» Al final de cada ronda, los alumnos escriben su nombre en la ventana de resultados, y el resultado llega al recolector cuando hacen clic en «Practicar más» o «Salir». Todas las computadoras deben estar en la misma red local. Ejecute «tallimo-collector --help» para saber más.</translation>
    </message>
    <message>
        <source>A result did not arrive at the collector.
The collector must already be running when the round ends; results are sent once and not sent again. Check that both computers are on the same local network and that the teacher&apos;s firewall lets in UDP port 5563.</source>
        <translation>Un resultado no llegó al recolector.
El recolector ya debe estar en marcha cuando termina la ronda; los resultados se envían una sola vez y no se vuelven a enviar. Compruebe que las dos computadoras están en la misma red local y que el cortafuegos del docente deja entrar el puerto UDP 5563.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Found a problem, or have a question or an idea? We would like to hear from you.</source>
        <translation>¿Encontraste un problema o tienes una pregunta o una idea? Nos encantaría saber de ti.</translation>
    </message>
    <message>
        <source>Write to: @TALLIMO_SUPPORT_EMAIL@</source>
        <translation>Escríbenos a: @TALLIMO_SUPPORT_EMAIL@</translation>
    </message>
    <message>
        <source>To help us find the problem quickly, please tell us:</source>
        <translation>Para ayudarnos a encontrar el problema cuanto antes, dinos por favor:</translation>
    </message>
    <message>
        <source>• the version of Vumo Tallimo (the About window in the Help menu shows it, for example &quot;Version 2.2&quot;);
• your system and its version, for example Windows 11, macOS 14 or Debian 12;
• what you did, what you expected to happen, and what happened instead;
• the exact words of any message the program showed, including a number in brackets such as [500];
• a screenshot, if you can make one.</source>
        <translation>• la versión de Vumo Tallimo (aparece en «Acerca de Vumo Tallimo», en el menú Ayuda; por ejemplo «Versión 2.2»);
• tu sistema y su versión, por ejemplo Windows 11, macOS 14 o Debian 12;
• qué hiciste, qué esperabas que pasara y qué pasó en cambio;
• las palabras exactas de cualquier mensaje que mostró el programa, incluido un número entre corchetes como [500];
• una captura de pantalla, si puedes hacerla.</translation>
    </message>
    <message>
        <source>News, answers and any available updates are on the web at:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Las novedades, respuestas y actualizaciones disponibles están en la web:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Teachers: if score collection does not work, please also tell us how the collector was started and where the &quot;MarkloKeyFile&quot; key file is.</source>
        <translation>Docentes: si la recogida de puntos no funciona, indíquennos también cómo se inició el recolector y dónde está el archivo de clave «MarkloKeyFile».</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Uso y distribución</translation>
    </message>
    <message>
        <source>Vumo Tallimo is free. You may use it in as many classrooms and on as many computers as you like, give copies to pupils and colleagues, and share it with anyone, at school or at home.</source>
        <translation>Vumo Tallimo es gratuito. Se puede usar en todas las aulas y computadoras que se quiera, dar copias a alumnos y colegas y compartirlo con cualquiera, en la escuela o en casa.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>El programa</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo.
Vumo Tallimo is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).</source>
        <translation>Copyright © 2026 Vumo.
Vumo Tallimo es software libre: se puede redistribuir y/o modificar según los términos de la Licencia Pública General de GNU (GNU General Public License) publicada por la Free Software Foundation, ya sea la versión 3 de la Licencia o (a elección de quien lo use) cualquier versión posterior (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Vumo Tallimo is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Vumo Tallimo se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA; ni siquiera la garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN PROPÓSITO PARTICULAR. Véase la Licencia Pública General de GNU para más detalles: https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>The pictures, sounds and help texts</source>
        <translation>Los dibujos, los sonidos y los textos de ayuda</translation>
    </message>
    <message>
        <source>All illustrations, pictures, sounds and help texts were made by the Vumo Tallimo project itself; the pictures and sounds are drawn and synthesised from the program&apos;s own source code when it is built. They are licensed under the Creative Commons Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0): you may copy, change and share them, also in your own teaching material, as long as you name &quot;Vumo Tallimo&quot; as their source and share your changes under the same licence. https://creativecommons.org/licenses/by-sa/4.0/</source>
        <translation>Todas las ilustraciones, imágenes, sonidos y textos de ayuda los ha creado el propio proyecto Vumo Tallimo; las imágenes y los sonidos se generan a partir del código fuente del programa al compilarlo. Tienen la licencia Creative Commons Atribución-CompartirIgual 4.0 Internacional (CC BY-SA 4.0): se pueden copiar, cambiar y compartir, también en material didáctico propio, siempre que se cite «Vumo Tallimo» como fuente y los cambios se compartan con la misma licencia. https://creativecommons.org/licenses/by-sa/4.0/</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>Vumo Tallimo is built with Qt 6 (GNU LGPL version 3), SDL2 (zlib licence) and SQLite (public domain). Each keeps its own licence.</source>
        <translation>Vumo Tallimo está hecho con Qt 6 (GNU LGPL versión 3), SDL2 (licencia zlib) y SQLite (dominio público). Cada una conserva su propia licencia.</translation>
    </message>
    <message>
        <source>The source code and the licence texts are available from:
@TALLIMO_PRODUCT_URL@</source>
        <translation>El código fuente y los textos de las licencias están disponibles en:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Otros títulos</translation>
    </message>
    <message>
        <source>Vumo Marklo — collecting the class&apos;s results</source>
        <translation>Vumo Marklo: recoger los resultados de la clase</translation>
    </message>
    <message>
        <source>Vumo Marklo collects the results of Vumo Tallimo on the classroom network. When a pupil finishes a round, the result (name, practice mode, score, time and date) goes straight to the teacher&apos;s computer. The collector shows each result as it arrives and can add it to a CSV file that opens in any spreadsheet program, so you have the whole class&apos;s work in one place without collecting papers.</source>
        <translation>Vumo Marklo recoge los resultados de Vumo Tallimo en la red del aula. Cuando un alumno termina una ronda, el resultado (nombre, modo de práctica, puntos, hora y fecha) va directamente a la computadora del docente. El recolector muestra cada resultado en cuanto llega y puede añadirlo a un archivo CSV que se abre con cualquier programa de hojas de cálculo, así usted tiene el trabajo de toda la clase en un solo lugar sin recoger papeles.</translation>
    </message>
    <message>
        <source>The collector comes with Vumo Tallimo as the program &quot;tallimo-collector&quot;. It makes the &quot;MarkloKeyFile&quot; key file that switches collection on for your classroom; &quot;Frequently Asked Questions&quot; explains the three steps of setting it up.</source>
        <translation>El recolector viene con Vumo Tallimo como el programa «tallimo-collector». Crea el archivo de clave «MarkloKeyFile» que activa la recogida para su aula; «Preguntas frecuentes» explica los tres pasos para configurarlo.</translation>
    </message>
    <message>
        <source>Find out more at:
@TALLIMO_COLLECTOR_URL@</source>
        <translation>Más información en:
@TALLIMO_COLLECTOR_URL@</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>yellow box</source>
        <translation>caja amarilla</translation>
    </message>
    <message>
        <source>blue box</source>
        <translation>caja azul</translation>
    </message>
</context>
<context>
    <name>IllustrationDescription</name>
    <message>
        <source>The fraction 12/14 in large type, over a bar of fourteen equal parts with twelve of them shaded blue.</source>
        <translation>La fracción 12/14 en letra grande, sobre una barra de catorce partes iguales, con doce de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 21/24 in large type, over a bar of twenty-four equal parts with twenty-one of them shaded blue.</source>
        <translation>La fracción 21/24 en letra grande, sobre una barra de veinticuatro partes iguales, con veintiuna de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 5/10 in large type, over a bar of ten equal parts with five of them shaded blue.</source>
        <translation>La fracción 5/10 en letra grande, sobre una barra de diez partes iguales, con cinco de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 9/15 in large type, over a bar of fifteen equal parts with nine of them shaded blue.</source>
        <translation>La fracción 9/15 en letra grande, sobre una barra de quince partes iguales, con nueve de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 4/12 in large type, over a bar of twelve equal parts with four of them shaded blue.</source>
        <translation>La fracción 4/12 en letra grande, sobre una barra de doce partes iguales, con cuatro de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 16/18 in large type, over a bar of eighteen equal parts with sixteen of them shaded blue.</source>
        <translation>La fracción 16/18 en letra grande, sobre una barra de dieciocho partes iguales, con dieciséis de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 18/20 in large type, over a bar of twenty equal parts with eighteen of them shaded blue.</source>
        <translation>La fracción 18/20 en letra grande, sobre una barra de veinte partes iguales, con dieciocho de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 8/12 in large type, over a bar of twelve equal parts with eight of them shaded blue.</source>
        <translation>La fracción 8/12 en letra grande, sobre una barra de doce partes iguales, con ocho de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 15/21 in large type, over a bar of twenty-one equal parts with fifteen of them shaded blue.</source>
        <translation>La fracción 15/21 en letra grande, sobre una barra de veintiuna partes iguales, con quince de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 22/24 in large type, over a bar of twenty-four equal parts with twenty-two of them shaded blue.</source>
        <translation>La fracción 22/24 en letra grande, sobre una barra de veinticuatro partes iguales, con veintidós de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 12/15 in large type, over a bar of fifteen equal parts with twelve of them shaded blue.</source>
        <translation>La fracción 12/15 en letra grande, sobre una barra de quince partes iguales, con doce de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 10/14 in large type, over a bar of fourteen equal parts with ten of them shaded blue.</source>
        <translation>La fracción 10/14 en letra grande, sobre una barra de catorce partes iguales, con diez de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 14/16 in large type, over a bar of sixteen equal parts with fourteen of them shaded blue.</source>
        <translation>La fracción 14/16 en letra grande, sobre una barra de dieciséis partes iguales, con catorce de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 48/50 in large type, over a bar of fifty equal parts with forty-eight of them shaded blue.</source>
        <translation>La fracción 48/50 en letra grande, sobre una barra de cincuenta partes iguales, con cuarenta y ocho de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 10/15 in large type, over a bar of fifteen equal parts with ten of them shaded blue.</source>
        <translation>La fracción 10/15 en letra grande, sobre una barra de quince partes iguales, con diez de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 6/9 in large type, over a bar of nine equal parts with six of them shaded blue.</source>
        <translation>La fracción 6/9 en letra grande, sobre una barra de nueve partes iguales, con seis de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>The fraction 6/22 in large type, over a bar of twenty-two equal parts with six of them shaded blue.</source>
        <translation>La fracción 6/22 en letra grande, sobre una barra de veintidós partes iguales, con seis de ellas coloreadas de azul.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, two green, two light blue, two red.</source>
        <translation>Un pastel dividido en ocho porciones iguales: dos marrones, dos verdes, dos azul claro, dos rojas.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, one green, two yellow, two red, one light blue.</source>
        <translation>Un pastel dividido en ocho porciones iguales: dos marrones, una verde, dos amarillas, dos rojas, una azul claro.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: three brown, two light blue, two yellow, one green, two red.</source>
        <translation>Un pastel dividido en diez porciones iguales: tres marrones, dos azul claro, dos amarillas, una verde, dos rojas.</translation>
    </message>
    <message>
        <source>Two separate pies. The left pie in ten equal pieces: four brown, one light blue, five green. The right pie in seven equal pieces: one white, three red, three orange.</source>
        <translation>Dos pasteles separados. El pastel de la izquierda, dividido en diez porciones iguales: cuatro marrones, una azul claro, cinco verdes. El pastel de la derecha, dividido en siete porciones iguales: una blanca, tres rojas, tres anaranjadas.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: five brown, two yellow, three green.</source>
        <translation>Un pastel dividido en diez porciones iguales: cinco marrones, dos amarillas, tres verdes.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: four brown, three white, two yellow, three red.</source>
        <translation>Un pastel dividido en doce porciones iguales: cuatro marrones, tres blancas, dos amarillas, tres rojas.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: nine yellow, three red.</source>
        <translation>Un pastel dividido en doce porciones iguales: nueve amarillas, tres rojas.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: eleven yellow, one red.</source>
        <translation>Un pastel dividido en doce porciones iguales: once amarillas, una roja.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: four blue, one green.</source>
        <translation>Un pastel dividido en cinco porciones iguales: cuatro azules, una verde.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: two green, three blue.</source>
        <translation>Un pastel dividido en cinco porciones iguales: dos verdes, tres azules.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two green, one red, one yellow.</source>
        <translation>Un pastel dividido en cuatro porciones iguales: dos verdes, una roja, una amarilla.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two orange, one green, one white.</source>
        <translation>Un pastel dividido en cuatro porciones iguales: dos anaranjadas, una verde, una blanca.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: three orange, one green.</source>
        <translation>Un pastel dividido en cuatro porciones iguales: tres anaranjadas, una verde.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: four orange.</source>
        <translation>Un pastel dividido en cuatro porciones iguales: cuatro anaranjadas.</translation>
    </message>
    <message>
        <source>A pie in seven equal pieces: three red, two green, two yellow.</source>
        <translation>Un pastel dividido en siete porciones iguales: tres rojas, dos verdes, dos amarillas.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: three green, two light blue, two brown, one red.</source>
        <translation>Un pastel dividido en ocho porciones iguales: tres verdes, dos azul claro, dos marrones, una roja.</translation>
    </message>
    <message>
        <source>A beach ball of six equal slices: three red, three yellow.</source>
        <translation>Una pelota de playa de seis gajos iguales: tres rojos, tres amarillos.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three red, six green.</source>
        <translation>Una cuadrícula de nueve cuadrados iguales en tres filas de tres: tres rojos, seis verdes.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, three red, three green.</source>
        <translation>Una cuadrícula de nueve cuadrados iguales en tres filas de tres: tres amarillos, tres rojos, tres verdes.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, six red.</source>
        <translation>Una cuadrícula de nueve cuadrados iguales en tres filas de tres: tres amarillos, seis rojos.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: five red, three green, one yellow.</source>
        <translation>Una cuadrícula de nueve cuadrados iguales en tres filas de tres: cinco rojos, tres verdes, uno amarillo.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three purple, two yellow, one green.</source>
        <translation>Un hexágono de seis triángulos iguales: tres morados, dos amarillos, uno verde.</translation>
    </message>
    <message>
        <source>A grid of four equal squares in two rows of two: three red, one blue.</source>
        <translation>Una cuadrícula de cuatro cuadrados iguales en dos filas de dos: tres rojos, uno azul.</translation>
    </message>
    <message>
        <source>A blue box beside a yellow box of the same height. The blue box is one half as wide as the yellow box.</source>
        <translation>Una caja azul junto a una caja amarilla de la misma altura. La caja azul tiene la mitad del ancho de la caja amarilla.</translation>
    </message>
    <message>
        <source>A grid of eight equal squares in two rows of four: four gray, four purple.</source>
        <translation>Una cuadrícula de ocho cuadrados iguales en dos filas de cuatro: cuatro grises, cuatro morados.</translation>
    </message>
    <message>
        <source>A circle with one quarter cut out; a dashed outline marks the missing piece.</source>
        <translation>Un círculo al que le falta un cuarto; una línea discontinua marca la porción que falta.</translation>
    </message>
    <message>
        <source>A battery of ten equal cells, one of them charged.</source>
        <translation>Una batería de diez celdas iguales, una de ellas cargada.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, one of them charged.</source>
        <translation>Una batería de cuatro celdas iguales, una de ellas cargada.</translation>
    </message>
    <message>
        <source>A battery of three equal cells, one of them charged.</source>
        <translation>Una batería de tres celdas iguales, una de ellas cargada.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, two of them charged.</source>
        <translation>Una batería de cuatro celdas iguales, dos de ellas cargadas.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, three of them charged.</source>
        <translation>Una batería de cuatro celdas iguales, tres de ellas cargadas.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: five green, one yellow.</source>
        <translation>Un hexágono de seis triángulos iguales: cinco verdes, uno amarillo.</translation>
    </message>
    <message>
        <source>A beach ball of four equal slices: one blue, three green.</source>
        <translation>Una pelota de playa de cuatro gajos iguales: uno azul, tres verdes.</translation>
    </message>
    <message>
        <source>A flag of four equal upright stripes, left to right pink, pink, blue, pink; that is three pink, one blue.</source>
        <translation>Una bandera de cuatro franjas verticales iguales, de izquierda a derecha rosa, rosa, azul, rosa; es decir, tres rosa, una azul.</translation>
    </message>
    <message>
        <source>A flag of three equal lying bands, top to bottom blue, pink, blue; that is two blue, one pink.</source>
        <translation>Una bandera de tres franjas horizontales iguales, de arriba abajo azul, rosa, azul; es decir, dos azules, una rosa.</translation>
    </message>
    <message>
        <source>A beach ball of eight equal slices: four green, four blue.</source>
        <translation>Una pelota de playa de ocho gajos iguales: cuatro verdes, cuatro azules.</translation>
    </message>
    <message>
        <source>A grid of sixteen equal squares in four rows of four: eight pink, eight blue.</source>
        <translation>Una cuadrícula de dieciséis cuadrados iguales en cuatro filas de cuatro: ocho rosa, ocho azules.</translation>
    </message>
    <message>
        <source>A grid of ten equal squares in two rows of five: nine blue, one green.</source>
        <translation>Una cuadrícula de diez cuadrados iguales en dos filas de cinco: nueve azules, uno verde.</translation>
    </message>
    <message>
        <source>A ball with one half cut away.</source>
        <translation>Una pelota a la que le falta la mitad.</translation>
    </message>
    <message>
        <source>A ball with one quarter cut away.</source>
        <translation>Una pelota a la que le falta un cuarto.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three yellow, three purple.</source>
        <translation>Un hexágono de seis triángulos iguales: tres amarillos, tres morados.</translation>
    </message>
    <message>
        <source>The sum 2/8 plus 4/8 equals what? Under each fraction, a pie in eight equal pieces, two of them shaded blue; and a pie in eight equal pieces, four of them shaded orange.</source>
        <translation>¿Cuánto es 2/8 más 4/8? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, dos de ellas coloreadas de azul; y un pastel dividido en ocho porciones iguales, cuatro de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/3 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 1/2 más 1/3? Debajo de cada fracción, un pastel dividido en dos porciones iguales, una de ellas coloreada de azul; y un pastel dividido en tres porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/3 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 1/3 más 1/3? Debajo de cada fracción, un pastel dividido en tres porciones iguales, una de ellas coloreada de azul; y un pastel dividido en tres porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/4 plus 2/4 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in four equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 1/4 más 2/4? Debajo de cada fracción, un pastel dividido en cuatro porciones iguales, una de ellas coloreada de azul; y un pastel dividido en cuatro porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 1/2 más 1/4? Debajo de cada fracción, un pastel dividido en dos porciones iguales, una de ellas coloreada de azul; y un pastel dividido en cuatro porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 2/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, two of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 2/10 más 3/10? Debajo de cada fracción, un pastel dividido en diez porciones iguales, dos de ellas coloreadas de azul; y un pastel dividido en diez porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 1/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 1/6 más 1/6? Debajo de cada fracción, un pastel dividido en seis porciones iguales, una de ellas coloreada de azul; y un pastel dividido en seis porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/7 plus 3/14 equals what? Under each fraction, a pie in seven equal pieces, one of them shaded blue; and a pie in fourteen equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 1/7 más 3/14? Debajo de cada fracción, un pastel dividido en siete porciones iguales, una de ellas coloreada de azul; y un pastel dividido en catorce porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 3/16 plus 7/16 equals what? Under each fraction, a pie in sixteen equal pieces, three of them shaded blue; and a pie in sixteen equal pieces, seven of them shaded orange.</source>
        <translation>¿Cuánto es 3/16 más 7/16? Debajo de cada fracción, un pastel dividido en dieciséis porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en dieciséis porciones iguales, siete de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 3/8 más 1/4? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en cuatro porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 2/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 1/9 más 2/9? Debajo de cada fracción, un pastel dividido en nueve porciones iguales, una de ellas coloreada de azul; y un pastel dividido en nueve porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, one of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>¿Cuánto es 1/10 más 4/10? Debajo de cada fracción, un pastel dividido en diez porciones iguales, una de ellas coloreada de azul; y un pastel dividido en diez porciones iguales, cuatro de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 3/11 plus 5/11 equals what? Under each fraction, a pie in eleven equal pieces, three of them shaded blue; and a pie in eleven equal pieces, five of them shaded orange.</source>
        <translation>¿Cuánto es 3/11 más 5/11? Debajo de cada fracción, un pastel dividido en once porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en once porciones iguales, cinco de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/4 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 1/3 más 1/4? Debajo de cada fracción, un pastel dividido en tres porciones iguales, una de ellas coloreada de azul; y un pastel dividido en cuatro porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/3 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in three equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 1/6 más 2/3? Debajo de cada fracción, un pastel dividido en seis porciones iguales, una de ellas coloreada de azul; y un pastel dividido en tres porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 3/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, three of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>¿Cuánto es 3/12 más 7/12? Debajo de cada fracción, un pastel dividido en doce porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en doce porciones iguales, siete de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 1/2 más 1/5? Debajo de cada fracción, un pastel dividido en dos porciones iguales, una de ellas coloreada de azul; y un pastel dividido en cinco porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 1/6 más 2/6? Debajo de cada fracción, un pastel dividido en seis porciones iguales, una de ellas coloreada de azul; y un pastel dividido en seis porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 5/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, five of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>¿Cuánto es 5/12 más 5/12? Debajo de cada fracción, un pastel dividido en doce porciones iguales, cinco de ellas coloreadas de azul; y un pastel dividido en doce porciones iguales, cinco de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 2/7 plus 3/7 equals what? Under each fraction, a pie in seven equal pieces, two of them shaded blue; and a pie in seven equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 2/7 más 3/7? Debajo de cada fracción, un pastel dividido en siete porciones iguales, dos de ellas coloreadas de azul; y un pastel dividido en siete porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 1/8 más 3/8? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, una de ellas coloreada de azul; y un pastel dividido en ocho porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 3/10 más 3/10? Debajo de cada fracción, un pastel dividido en diez porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en diez porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/12 equals what? Under each fraction, a pie in twelve equal pieces, outlined in bold as six parts, with two of the twelve pieces shaded blue; and a pie in twelve equal pieces, outlined in bold as six parts, with four of the twelve pieces shaded orange.</source>
        <translation>¿Cuánto es 1/6 más 4/12? Debajo de cada fracción, un pastel dividido en doce porciones iguales, marcado con trazo grueso en seis partes, con dos de las doce porciones coloreadas de azul; y un pastel dividido en doce porciones iguales, marcado con trazo grueso en seis partes, con cuatro de las doce porciones coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 1/2 más 3/8? Debajo de cada fracción, un pastel dividido en dos porciones iguales, una de ellas coloreada de azul; y un pastel dividido en ocho porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 5/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>¿Cuánto es 3/10 más 5/10? Debajo de cada fracción, un pastel dividido en diez porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en diez porciones iguales, cinco de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, four of them shaded orange.</source>
        <translation>¿Cuánto es 1/6 más 4/6? Debajo de cada fracción, un pastel dividido en seis porciones iguales, una de ellas coloreada de azul; y un pastel dividido en seis porciones iguales, cuatro de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 3/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 1/6 más 3/6? Debajo de cada fracción, un pastel dividido en seis porciones iguales, una de ellas coloreada de azul; y un pastel dividido en seis porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 3/14 plus 4/14 equals what? Under each fraction, a pie in fourteen equal pieces, three of them shaded blue; and a pie in fourteen equal pieces, four of them shaded orange.</source>
        <translation>¿Cuánto es 3/14 más 4/14? Debajo de cada fracción, un pastel dividido en catorce porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en catorce porciones iguales, cuatro de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 1/2 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 1/8 más 1/2? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, una de ellas coloreada de azul; y un pastel dividido en dos porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 2/9 plus 4/9 equals what? Under each fraction, a pie in nine equal pieces, two of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>¿Cuánto es 2/9 más 4/9? Debajo de cada fracción, un pastel dividido en nueve porciones iguales, dos de ellas coloreadas de azul; y un pastel dividido en nueve porciones iguales, cuatro de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>¿Cuánto es 3/10 más 4/10? Debajo de cada fracción, un pastel dividido en diez porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en diez porciones iguales, cuatro de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, one of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>¿Cuánto es 1/12 más 5/12? Debajo de cada fracción, un pastel dividido en doce porciones iguales, una de ellas coloreada de azul; y un pastel dividido en doce porciones iguales, cinco de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 5/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, five of them shaded orange.</source>
        <translation>¿Cuánto es 1/8 más 5/8? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, una de ellas coloreada de azul; y un pastel dividido en ocho porciones iguales, cinco de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 5/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>¿Cuánto es 1/9 más 5/9? Debajo de cada fracción, un pastel dividido en nueve porciones iguales, una de ellas coloreada de azul; y un pastel dividido en nueve porciones iguales, cinco de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 4/10 plus 2/10 equals what? Under each fraction, a pie in ten equal pieces, four of them shaded blue; and a pie in ten equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 4/10 más 2/10? Debajo de cada fracción, un pastel dividido en diez porciones iguales, cuatro de ellas coloreadas de azul; y un pastel dividido en diez porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 5/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 5/8 más 1/4? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, cinco de ellas coloreadas de azul; y un pastel dividido en cuatro porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 3/8 más 3/8? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en ocho porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The sum 2/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, two of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>¿Cuánto es 2/12 más 7/12? Debajo de cada fracción, un pastel dividido en doce porciones iguales, dos de ellas coloreadas de azul; y un pastel dividido en doce porciones iguales, siete de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/2 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 3/4 menos 1/2? Debajo de cada fracción, un pastel dividido en cuatro porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en dos porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 5/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 5/8 menos 1/4? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, cinco de ellas coloreadas de azul; y un pastel dividido en cuatro porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 1/4 menos 1/8? Debajo de cada fracción, un pastel dividido en cuatro porciones iguales, una de ellas coloreada de azul; y un pastel dividido en ocho porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/16 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in sixteen equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 1/4 menos 1/16? Debajo de cada fracción, un pastel dividido en cuatro porciones iguales, una de ellas coloreada de azul; y un pastel dividido en dieciséis porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 3/5 menos 2/5? Debajo de cada fracción, un pastel dividido en cinco porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en cinco porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 7/10 minus 5/10 equals what? Under each fraction, a pie in ten equal pieces, seven of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>¿Cuánto es 7/10 menos 5/10? Debajo de cada fracción, un pastel dividido en diez porciones iguales, siete de ellas coloreadas de azul; y un pastel dividido en diez porciones iguales, cinco de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 8/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eight of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>¿Cuánto es 8/12 menos 5/12? Debajo de cada fracción, un pastel dividido en doce porciones iguales, ocho de ellas coloreadas de azul; y un pastel dividido en doce porciones iguales, cinco de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 1/2 menos 3/8? Debajo de cada fracción, un pastel dividido en dos porciones iguales, una de ellas coloreada de azul; y un pastel dividido en ocho porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 1/2 menos 1/4? Debajo de cada fracción, un pastel dividido en dos porciones iguales, una de ellas coloreada de azul; y un pastel dividido en cuatro porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 7/8 menos 1/4? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, siete de ellas coloreadas de azul; y un pastel dividido en cuatro porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/6 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 3/4 menos 1/6? Debajo de cada fracción, un pastel dividido en cuatro porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en seis porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 4/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, four of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 4/5 menos 2/5? Debajo de cada fracción, un pastel dividido en cinco porciones iguales, cuatro de ellas coloreadas de azul; y un pastel dividido en cinco porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 3/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 5/6 menos 3/6? Debajo de cada fracción, un pastel dividido en seis porciones iguales, cinco de ellas coloreadas de azul; y un pastel dividido en seis porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 6/7 minus 4/7 equals what? Under each fraction, a pie in seven equal pieces, six of them shaded blue; and a pie in seven equal pieces, four of them shaded orange.</source>
        <translation>¿Cuánto es 6/7 menos 4/7? Debajo de cada fracción, un pastel dividido en siete porciones iguales, seis de ellas coloreadas de azul; y un pastel dividido en siete porciones iguales, cuatro de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 1/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 3/5 menos 1/5? Debajo de cada fracción, un pastel dividido en cinco porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en cinco porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 7/9 minus 4/9 equals what? Under each fraction, a pie in nine equal pieces, seven of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>¿Cuánto es 7/9 menos 4/9? Debajo de cada fracción, un pastel dividido en nueve porciones iguales, siete de ellas coloreadas de azul; y un pastel dividido en nueve porciones iguales, cuatro de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 2/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 5/6 menos 2/6? Debajo de cada fracción, un pastel dividido en seis porciones iguales, cinco de ellas coloreadas de azul; y un pastel dividido en seis porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 1/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 5/6 menos 1/6? Debajo de cada fracción, un pastel dividido en seis porciones iguales, cinco de ellas coloreadas de azul; y un pastel dividido en seis porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 2/3 minus 2/9 equals what? Under each fraction, a pie in three equal pieces, two of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 2/3 menos 2/9? Debajo de cada fracción, un pastel dividido en tres porciones iguales, dos de ellas coloreadas de azul; y un pastel dividido en nueve porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 1/2 menos 1/5? Debajo de cada fracción, un pastel dividido en dos porciones iguales, una de ellas coloreada de azul; y un pastel dividido en cinco porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 3/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 7/8 menos 3/8? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, siete de ellas coloreadas de azul; y un pastel dividido en ocho porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 5/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>¿Cuánto es 8/9 menos 5/9? Debajo de cada fracción, un pastel dividido en nueve porciones iguales, ocho de ellas coloreadas de azul; y un pastel dividido en nueve porciones iguales, cinco de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 9/10 minus 4/10 equals what? Under each fraction, a pie in ten equal pieces, nine of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>¿Cuánto es 9/10 menos 4/10? Debajo de cada fracción, un pastel dividido en diez porciones iguales, nueve de ellas coloreadas de azul; y un pastel dividido en diez porciones iguales, cuatro de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 3/4 menos 1/8? Debajo de cada fracción, un pastel dividido en cuatro porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en ocho porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 7/8 menos 2/8? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, siete de ellas coloreadas de azul; y un pastel dividido en ocho porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 3/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 3/8 menos 2/8? Debajo de cada fracción, un pastel dividido en ocho porciones iguales, tres de ellas coloreadas de azul; y un pastel dividido en ocho porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 9/11 minus 4/11 equals what? Under each fraction, a pie in eleven equal pieces, nine of them shaded blue; and a pie in eleven equal pieces, four of them shaded orange.</source>
        <translation>¿Cuánto es 9/11 menos 4/11? Debajo de cada fracción, un pastel dividido en once porciones iguales, nueve de ellas coloreadas de azul; y un pastel dividido en once porciones iguales, cuatro de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 8/9 menos 2/9? Debajo de cada fracción, un pastel dividido en nueve porciones iguales, ocho de ellas coloreadas de azul; y un pastel dividido en nueve porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 5/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, five of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 5/9 menos 2/9? Debajo de cada fracción, un pastel dividido en nueve porciones iguales, cinco de ellas coloreadas de azul; y un pastel dividido en nueve porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 8/10 minus 3/10 equals what? Under each fraction, a pie in ten equal pieces, eight of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>¿Cuánto es 8/10 menos 3/10? Debajo de cada fracción, un pastel dividido en diez porciones iguales, ocho de ellas coloreadas de azul; y un pastel dividido en diez porciones iguales, tres de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 6/10 minus 1/10 equals what? Under each fraction, a pie in ten equal pieces, six of them shaded blue; and a pie in ten equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 6/10 menos 1/10? Debajo de cada fracción, un pastel dividido en diez porciones iguales, seis de ellas coloreadas de azul; y un pastel dividido en diez porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>¿Cuánto es 11/12 menos 5/12? Debajo de cada fracción, un pastel dividido en doce porciones iguales, once de ellas coloreadas de azul; y un pastel dividido en doce porciones iguales, cinco de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 10/12 minus 1/12 equals what? Under each fraction, a pie in twelve equal pieces, ten of them shaded blue; and a pie in twelve equal pieces, one of them shaded orange.</source>
        <translation>¿Cuánto es 10/12 menos 1/12? Debajo de cada fracción, un pastel dividido en doce porciones iguales, diez de ellas coloreadas de azul; y un pastel dividido en doce porciones iguales, una de ellas coloreada de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 12/15 minus 7/15 equals what? Under each fraction, a pie in fifteen equal pieces, twelve of them shaded blue; and a pie in fifteen equal pieces, seven of them shaded orange.</source>
        <translation>¿Cuánto es 12/15 menos 7/15? Debajo de cada fracción, un pastel dividido en quince porciones iguales, doce de ellas coloreadas de azul; y un pastel dividido en quince porciones iguales, siete de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 2/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, two of them shaded orange.</source>
        <translation>¿Cuánto es 11/12 menos 2/12? Debajo de cada fracción, un pastel dividido en doce porciones iguales, once de ellas coloreadas de azul; y un pastel dividido en doce porciones iguales, dos de ellas coloreadas de anaranjado.</translation>
    </message>
    <message>
        <source>The difference 14/15 minus 4/15 equals what? Under each fraction, a pie in fifteen equal pieces, fourteen of them shaded blue; and a pie in fifteen equal pieces, four of them shaded orange.</source>
        <translation>¿Cuánto es 14/15 menos 4/15? Debajo de cada fracción, un pastel dividido en quince porciones iguales, catorce de ellas coloreadas de azul; y un pastel dividido en quince porciones iguales, cuatro de ellas coloreadas de anaranjado.</translation>
    </message>
</context>
<context>
    <name>IllustrationLoader</name>
    <message>
        <source>Program has been renamed.  Error. [%1]</source>
        <translation>Se ha cambiado el nombre del programa.  Error. [%1]</translation>
    </message>
    <message>
        <source>Program resources damaged. [%1]</source>
        <translation>Los recursos del programa están dañados. [%1]</translation>
    </message>
    <message>
        <source>ProgramResources file missing or damaged.  [%1]</source>
        <translation>Falta el archivo ProgramResources o está dañado.  [%1]</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Reconocimiento simple</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Práctica de sumas</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Práctica de restas</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Simplificar fracciones</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Estimar fracciones</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Modo desconocido</translation>
    </message>
</context>
<context>
    <name>ResultsText</name>
    <message>
        <source>Skill Level %1: %2</source>
        <translation>Nivel %1: %2</translation>
    </message>
    <message>
        <source>You scored %1 correct out of %2 questions.</source>
        <translation>Acertaste %1 de %2 preguntas.</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está dañado: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation>su primera línea no termina dentro de sus primeros %1 MiB</translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation>su segunda línea no termina dentro de %1 KiB</translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation>su segunda línea contiene un byte NUL</translation>
    </message>
</context>
<context>
    <name>tallimo::App</name>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Salir de Vumo Tallimo</translation>
    </message>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.</source>
        <translation>Esta versión del programa necesita Mac OS X 10.7 o posterior.</translation>
    </message>
</context>
<context>
    <name>tallimo::DrillWindow</name>
    <message>
        <source>Question goes here.</source>
        <translation>Aquí va la pregunta.</translation>
    </message>
    <message>
        <source>Score: -</source>
        <translation>Puntos: -</translation>
    </message>
    <message>
        <source>Questions Remaining: -</source>
        <translation>Preguntas restantes: -</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Ilustración</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>The correct answer was -/-.</source>
        <translation>La respuesta correcta era -/-.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>The correct answer was %1.</source>
        <translation>La respuesta correcta era %1.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Preguntas restantes: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::Menu</name>
    <message>
        <source>End This Round</source>
        <translation>Terminar esta ronda</translation>
    </message>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Salir de Vumo Tallimo</translation>
    </message>
    <message>
        <source>Vumo Tallimo Help</source>
        <translation>Ayuda de Vumo Tallimo</translation>
    </message>
    <message>
        <source>About Vumo Tallimo</source>
        <translation>Acerca de Vumo Tallimo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>tallimo::wAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Please send questions or comments to</source>
        <translation>Envía tus preguntas o comentarios a</translation>
    </message>
    <message>
        <source>Find info and any available updates on the web at</source>
        <translation>Información y actualizaciones disponibles en la web:</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo. Free software under the GNU GPL.</source>
        <translation>Copyright © 2026 Vumo. Software libre con licencia GNU GPL.</translation>
    </message>
    <message>
        <source>Vumo Marklo compatibility is active.</source>
        <translation>La compatibilidad con Vumo Marklo está activa.</translation>
    </message>
    <message>
        <source>Collect score results automatically with Vumo Marklo.</source>
        <translation>Recogida automática de resultados con Vumo Marklo.</translation>
    </message>
</context>
<context>
    <name>tallimo::wAlertPractMode</name>
    <message>
        <source>Select a practice mode.</source>
        <translation>Elige un modo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>tallimo::wChooseLevel</name>
    <message>
        <source>Vumo Tallimo: choose a practice mode</source>
        <translation>Vumo Tallimo: elige un modo de práctica</translation>
    </message>
    <message>
        <source>Version -.-</source>
        <translation>Versión -.-</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>tallimo::wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Requisitos del sistema</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Uso y distribución</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Otros títulos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>tallimo::wResults</name>
    <message>
        <source>More Practice</source>
        <translation>Practicar más</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
</context>
</TS>
